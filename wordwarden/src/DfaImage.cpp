/*
 * Loads a compiled automaton into one block and walks it there without unpacking. Load accepts the
 * bytes only after Validate has found the states and targets reachable from the start inside the
 * block; the walking methods rely on that and do no bounds checks of their own. They all read the
 * same state layout: flags, an optional final value, a count, then either labelled list entries or
 * a range of slots indexed by character. State handles are pointers into the block, so they must
 * come from this image and must not outlive it.
 */
#include "DfaImage.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace NsLexaSDK {

namespace {

// Assembles the bytes lowest first, so the result does not depend on the machine's byte order and
// the address needs no alignment. Four bytes of 0xFF give -1, the mark of an empty range slot.
std::int32_t ReadInt32(const unsigned char* at)
{
    std::uint32_t value = std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
                          std::uint32_t(at[3]) << 24;
    return static_cast<std::int32_t>(value);
}

// Sums wrap in 32 bits instead of overflowing.
int AddWrapping(int a, std::int32_t b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

struct StateLayout
{
    unsigned char flags = 0;
    int count = 0;
    int firstLabel = 0;
    std::size_t entries = 0; // offset of the first entry or slot from the flags byte
    std::size_t entrySize = 0;

    bool IsList() const { return flags & CDfaImage::ListForm; }
    bool HasAddends() const { return !(flags & CDfaImage::NoAddends); }
};

// The offsets follow from the flags. A final range state with addends has 1 flags byte, 4 value
// bytes, 1 count byte and 1 first label, so its entries start at 7 and take 8 bytes each. A list
// state that is not final and has no addends starts its entries at 2, with 5 bytes each.
inline StateLayout LayoutOf(const unsigned char* state)
{
    StateLayout layout;
    layout.flags = state[0];
    std::size_t at = 1;
    if (layout.flags & CDfaImage::Final) {
        at += 4;
    }
    layout.count = state[at++];
    if (!layout.IsList()) {
        layout.firstLabel = state[at++];
    }
    layout.entries = at;
    layout.entrySize = (layout.IsList() ? 5 : 4) + (layout.HasAddends() ? 4 : 0);
    return layout;
}

} // namespace

CDfaImage::~CDfaImage()
{
    Free();
}

// Clearing data also makes the object loadable again, since Load refuses while data is set.
void CDfaImage::Free()
{
    if (data && !borrowed) {
        delete[] data;
    }
    data = nullptr;
    size = 0;
}

bool CDfaImage::LoadFromFile(const char* path)
{
    if (!path) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    return Load(in);
}

bool CDfaImage::Load(std::istream& in)
{
    if (data) {
        return false;
    }
    char magic[4] = {};
    unsigned char declared[4] = {};
    if (!in.read(magic, 4) || std::memcmp(magic, "CDFA", 4) != 0 ||
        !in.read(reinterpret_cast<char*>(declared), 4)) {
        return false;
    }
    const std::int32_t count = ReadInt32(declared);
    if (count < 0) {
        return false;
    }
    // The declared size must be present before anything that large is allocated.
    const std::istream::pos_type here = in.tellg();
    // A stream that cannot tell its position skips this test; a short image is then caught by the
    // read below.
    if (here != std::istream::pos_type(-1)) {
        in.seekg(0, std::ios::end);
        const std::istream::pos_type end = in.tellg();
        in.seekg(here);
        if (!in || end - here < count) {
            return false;
        }
    }
    // An image of size 0 still gets one byte, so data is not null and a second Load is refused.
    // StartState goes by size and returns null for it.
    data = new unsigned char[count > 0 ? static_cast<std::size_t>(count) : 1];
    size = count;
    if (!in.read(reinterpret_cast<char*>(data), count) || !Validate()) {
        Free();
        return false;
    }
    return true;
}

bool CDfaImage::Validate() const
{
    // The linear pass is tried first. Its false only means that the layout is not back to back or
    // that some target is not a state start, so the slower search gives the final answer.
    return size == 0 || ValidateInOrder() || ValidateReachable();
}

// The offset must be below size, because the flags byte is read before any check. The header
// length is tested before LayoutOf reads the count and the first label, which could otherwise lie
// past the end.
std::size_t CDfaImage::StateBytes(std::size_t offset) const
{
    const auto limit = static_cast<std::size_t>(size);
    const unsigned char* state = data + offset;
    const std::size_t headerSize = 2 + ((state[0] & Final) ? 4 : 0) + ((state[0] & ListForm) ? 0 : 1);
    if (limit - offset < headerSize) {
        return 0;
    }
    const StateLayout layout = LayoutOf(state);
    // A range's labels are bytes: one past 255 would be reported as a label it is not.
    if (!layout.IsList() && layout.firstLabel + layout.count > 256) {
        return 0;
    }
    const std::size_t bytes = layout.entries + static_cast<std::size_t>(layout.count) * layout.entrySize;
    // Comparing with the remaining bytes, limit - offset, avoids a sum that could wrap.
    return limit - offset < bytes ? 0 : bytes;
}

template <class Visit>
bool CDfaImage::ForEachTarget(std::size_t offset, Visit visit) const
{
    const unsigned char* state = data + offset;
    const StateLayout layout = LayoutOf(state);
    for (int n = 0; n < layout.count; ++n) {
        const unsigned char* entry = state + layout.entries + static_cast<std::size_t>(n) * layout.entrySize;
        const std::int32_t target = ReadInt32(layout.IsList() ? entry + 1 : entry);
        // Only a range slot can be empty. In a list, -1 is treated as a target outside the image.
        if (target == -1 && !layout.IsList()) {
            continue;
        }
        if (target < 0 || target >= size || !visit(static_cast<std::size_t>(target))) {
            return false;
        }
    }
    return true;
}

// The writer lays states out back to back. When they fill the area so and every target is the start
// of one of them, every state reachable from the start lies inside the image, which is what
// ValidateReachable checks state by state; an image laid out otherwise is left to that check.
bool CDfaImage::ValidateInOrder() const
{
    const auto limit = static_cast<std::size_t>(size);
    // One bit for each byte offset: starts records where states begin and targets records where
    // entries lead, so they can be compared 64 offsets at a time.
    std::vector<std::uint64_t> starts((limit + 63) / 64, 0);
    std::vector<std::uint64_t> targets(starts.size(), 0);
    const auto mark = [](std::vector<std::uint64_t>& bits, std::size_t at) {
        bits[at / 64] |= std::uint64_t(1) << (at % 64);
    };
    constexpr std::uint32_t Empty = 0xFFFFFFFF;
    // A range's empty slots come in no order worth predicting: they mark bit 0, always a start.
    bool outside = false;
    for (std::size_t offset = 0; offset < limit;) {
        const std::size_t bytes = StateBytes(offset);
        if (bytes == 0) {
            return false;
        }
        mark(starts, offset);
        const StateLayout layout = LayoutOf(data + offset);
        // In a list the target follows the label byte, so entry and end are both moved by one,
        // which keeps the number of rounds equal to the count.
        const unsigned char* entry = data + offset + layout.entries + (layout.IsList() ? 1 : 0);
        const unsigned char* end = data + offset + bytes + (layout.IsList() ? 1 : 0);
        for (; entry < end; entry += layout.entrySize) {
            // Read as unsigned, a negative target becomes a value of at least 2^31 and fails the
            // same comparison as one that is too large.
            const auto at = static_cast<std::uint32_t>(ReadInt32(entry));
            const bool empty = at == Empty && !layout.IsList();
            outside |= !empty && at >= limit;
            mark(targets, empty || at >= limit ? 0 : at);
        }
        offset += bytes;
    }
    if (outside) {
        return false;
    }
    for (std::size_t n = 0; n < starts.size(); ++n) {
        // A bit left over is a target that points into the middle of a state. Targets can lead
        // forward, so this has to wait until all the starts are known.
        if (targets[n] & ~starts[n]) {
            return false;
        }
    }
    return true;
}

// Depth-first search from offset 0, for an image that is not empty. An offset is marked when it is
// pushed, so it is examined once and cycles come to an end. States may overlap or have gaps
// between them, as long as those reached fit.
bool CDfaImage::ValidateReachable() const
{
    std::vector<bool> seen(static_cast<std::size_t>(size), false);
    std::vector<std::size_t> pending{0};
    seen[0] = true;
    while (!pending.empty()) {
        const std::size_t offset = pending.back();
        pending.pop_back();
        if (StateBytes(offset) == 0) {
            return false;
        }
        const bool inside = ForEachTarget(offset, [&](std::size_t target) {
            if (!seen[target]) {
                seen[target] = true;
                pending.push_back(target);
            }
            return true;
        });
        if (!inside) {
            return false;
        }
    }
    return true;
}

// Returns target -1 when there is no transition. A list is scanned in order and the first entry
// with the label wins. A range is indexed directly: with first label 'a', 3 slots and addends, 'c'
// is slot 2 at byte 16 of the slots, while 'd' gives index 3 and is not found.
CDfaImage::Transition CDfaImage::Find(const unsigned char* state, unsigned char c) const
{
    const unsigned char flags = state[0];
    const unsigned char* at = state + ((flags & Final) ? 5 : 1);
    const int count = *at++;
    const bool addends = !(flags & NoAddends);
    Transition found;
    if (flags & ListForm) {
        const std::size_t entrySize = addends ? 9 : 5;
        for (const unsigned char* entry = at; entry < at + static_cast<std::size_t>(count) * entrySize;
             entry += entrySize) {
            if (entry[0] == c) {
                found.target = ReadInt32(entry + 1);
                found.addend = addends ? ReadInt32(entry + 5) : 0;
                return found;
            }
        }
        return found;
    }
    const int slotIndex = c - *at++;
    if (slotIndex < 0 || slotIndex >= count) {
        return found;
    }
    const unsigned char* slot = at + static_cast<std::size_t>(slotIndex) * (addends ? 8 : 4);
    found.target = ReadInt32(slot);
    // An empty slot keeps the addend at 0, whatever bytes follow its -1.
    if (found.target != -1 && addends) {
        found.addend = ReadInt32(slot + 4);
    }
    return found;
}

bool CDfaImage::IsFinal(const void* state)
{
    return state && (*static_cast<const unsigned char*>(state) & Final);
}

int CDfaImage::FinalValue(const void* state)
{
    return IsFinal(state) ? ReadInt32(static_cast<const unsigned char*>(state) + 1) : 0;
}

// Addends of 2 and 3 on the path and a final value of 1 give 6. A word that ends in a state that
// is not final gives 0, and so does a stored word whose numbers add up to 0, so the two cannot be
// told apart by the result.
int CDfaImage::Lookup(const char* word, const char* terminators) const
{
    if (!word || !terminators || !data || size == 0) {
        return 0;
    }
    const unsigned char* state = data;
    int sum = 0;
    for (const char* p = word; *p && !std::strchr(terminators, *p); ++p) {
        const Transition next = Find(state, static_cast<unsigned char>(*p));
        if (next.target < 0) {
            return 0;
        }
        sum = AddWrapping(sum, next.addend);
        state = data + next.target;
    }
    return IsFinal(state) ? AddWrapping(sum, FinalValue(state)) : 0;
}

// The caller keeps state and sum between calls. A missing transition clears both, and later calls
// keep the sum at 0. The closing 0 character adds the final value and ends the walk, so from the
// start state with sum 0 the outcome equals that of Lookup without terminators.
void CDfaImage::Step(const void*& state, char ch, int& sum) const
{
    if (!state) {
        sum = 0;
        return;
    }
    const auto* current = static_cast<const unsigned char*>(state);
    if (ch == 0) {
        sum = IsFinal(current) ? AddWrapping(sum, FinalValue(current)) : 0;
        state = nullptr;
        return;
    }
    const Transition next = Find(current, static_cast<unsigned char>(ch));
    if (next.target < 0) {
        sum = 0;
        state = nullptr;
        return;
    }
    sum = AddWrapping(sum, next.addend);
    state = data + next.target;
}

const void* CDfaImage::Next(const void* state, char ch) const
{
    if (!state || ch == 0) {
        return nullptr;
    }
    const std::int32_t target =
        Find(static_cast<const unsigned char*>(state), static_cast<unsigned char>(ch)).target;
    return target < 0 ? nullptr : data + target;
}

// With len of zero or less the given state comes back unchanged. The loop also stops as soon as a
// transition is missing.
const void* CDfaImage::Walk(const void* state, const char* text, int len) const
{
    const auto* current = static_cast<const unsigned char*>(state);
    for (int n = 0; n < len && current; ++n) {
        const auto c = static_cast<unsigned char>(text[n]);
        if (c == 0) {
            return nullptr;
        }
        const std::int32_t target = Find(current, c).target;
        current = target < 0 ? nullptr : data + target;
    }
    return current;
}

// Stops silently once len labels are written, so a result equal to len may be incomplete; 256 is
// enough for any state, as the count is one byte. A label held twice by a list is written twice.
int CDfaImage::GetTransitions(const void* state, char* labels, int len) const
{
    if (!labels || !state || len <= 0) {
        return 0;
    }
    const auto* current = static_cast<const unsigned char*>(state);
    const StateLayout layout = LayoutOf(current);
    const unsigned char* entries = current + layout.entries;
    int written = 0;
    for (int n = 0; n < layout.count && written < len; ++n) {
        const unsigned char* entry = entries + static_cast<std::size_t>(n) * layout.entrySize;
        if (layout.IsList()) {
            labels[written++] = static_cast<char>(entry[0]);
        } else if (ReadInt32(entry) != -1) {
            labels[written++] = static_cast<char>(layout.firstLabel + n);
        }
    }
    return written;
}

int CDfaImage::TransitionsWithTargets(const unsigned char* base, const void* state, char* labels,
                                      const void** targets, int len)
{
    if (!labels || !targets || !state || !base || len <= 0) {
        return 0;
    }
    const auto* current = static_cast<const unsigned char*>(state);
    const StateLayout layout = LayoutOf(current);
    const unsigned char* entries = current + layout.entries;
    int written = 0;
    if (!layout.IsList()) {
        const int count = layout.count;
        // Slots of a range have distinct labels, so this form needs no search for repeats.
        const std::size_t step = layout.entrySize;
        const unsigned char* slot = entries;
        for (int n = 0; n < count && written < len; ++n, slot += step) {
            const std::int32_t target = ReadInt32(slot);
            if (target != -1) {
                labels[written] = static_cast<char>(layout.firstLabel + n);
                targets[written++] = base + target;
            }
        }
        return written;
    }
    // One bit per label value, so the scan back through earlier entries runs only for a label that
    // was already met. Entries a to 40 and a to 72 give the label a twice, both times with target
    // 40.
    std::uint64_t seen[4] = {};
    for (int n = 0; n < layout.count && written < len; ++n) {
        const unsigned char* entry = entries + static_cast<std::size_t>(n) * layout.entrySize;
        const unsigned char label = entry[0];
        const void* target = base + ReadInt32(entry + 1);
        if (seen[label / 64] & (std::uint64_t(1) << (label % 64))) {
            // Step takes the first entry of a label.
            for (int k = 0; k < n; ++k) {
                const unsigned char* earlier = entries + static_cast<std::size_t>(k) * layout.entrySize;
                if (earlier[0] == label) {
                    target = base + ReadInt32(earlier + 1);
                    break;
                }
            }
        }
        seen[label / 64] |= std::uint64_t(1) << (label % 64);
        labels[written] = static_cast<char>(label);
        targets[written++] = target;
    }
    return written;
}

} // namespace NsLexaSDK
