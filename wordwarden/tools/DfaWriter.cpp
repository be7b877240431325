/*
 * Lays out automaton states as one block of bytes in which arcs name their targets by byte offset.
 * Because an arc may point to a later state, Image first has PlanState fix the form and size of
 * each state, and only then writes them with all offsets known. The sizes planned and the bytes
 * written must agree exactly, so a change to one form has to be made in both functions.
 */
#include "DfaWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace NsLexaSDK::Tools {

namespace {

// A state's count is stored in a single byte, in either form.
constexpr int MaxCount = 255;

struct Plan
{
    bool range = false;
    bool addends = false;
    int firstLabel = 0;
    int count = 0;
    std::size_t bytes = 0;
};

Plan PlanState(const DfaState& state)
{
    Plan plan;
    plan.addends =
        std::any_of(state.arcs.begin(), state.arcs.end(), [](const auto& arc) { return arc.addend; });
    // One byte of flags and one for the count, plus four for the value of a final state.
    const std::size_t header = 2 + (state.final ? 4 : 0);
    const std::size_t listBytes = header + state.arcs.size() * (plan.addends ? 9 : 5);
    // Stays at the maximum for a state without arcs or with a span of 256 labels, so that the
    // Smallest case below falls back to the list form.
    std::size_t rangeBytes = SIZE_MAX;
    int first = 0;
    int span = 0;
    if (!state.arcs.empty()) {
        const auto [low, high] =
            std::minmax_element(state.arcs.begin(), state.arcs.end(),
                                [](const auto& a, const auto& b) { return a.label < b.label; });
        first = low->label;
        span = high->label - low->label + 1;
        if (span <= MaxCount) {
            rangeBytes = header + 1 + static_cast<std::size_t>(span) * (plan.addends ? 8 : 4);
        }
    }
    switch (state.layout) {
    case DfaState::Layout::List:
        plan.range = false;
        break;
    case DfaState::Layout::Range:
        plan.range = true;
        break;
    case DfaState::Layout::Smallest:
        // Range form is accepted at up to four times the list's size. Two arcs without addends in
        // a non-final state take 12 bytes as a list, so the limit is 48: labels "a" and "j" span
        // 10 slots and 43 bytes and become a range, while "a" and "z" would need 107 and stay a
        // list.
        plan.range = rangeBytes <= listBytes * 4;
        break;
    }
    if (plan.range) {
        if (state.arcs.empty() || span > MaxCount) {
            throw std::invalid_argument("state cannot be written in range form");
        }
        plan.firstLabel = first;
        plan.count = span;
        plan.bytes = rangeBytes;
    } else {
        if (state.arcs.size() > MaxCount) {
            throw std::invalid_argument("state has too many transitions");
        }
        plan.count = static_cast<int>(state.arcs.size());
        plan.bytes = listBytes;
    }
    return plan;
}

void PutInt32(std::string& out, std::int32_t value)
{
    // Going through unsigned keeps the shifts well defined for negative values; -1 becomes four
    // bytes of 0xFF. The low byte goes first whatever the host's byte order.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int n = 0; n < 4; ++n) {
        out += static_cast<char>((bits >> (8 * n)) & 0xFF);
    }
}

} // namespace

std::string CDfaWriter::Image(const std::vector<DfaState>& states)
{
    std::vector<Plan> plans;
    std::vector<std::int32_t> offsets;
    std::size_t total = 0;
    for (const DfaState& state : states) {
        plans.push_back(PlanState(state));
        offsets.push_back(static_cast<std::int32_t>(total));
        total += plans.back().bytes;
        // Checked after each state, so the next offset still fits the 32-bit cast above.
        if (total > INT32_MAX) {
            throw std::length_error("automaton too large");
        }
    }
    std::string area;
    area.reserve(total);
    for (std::size_t n = 0; n < states.size(); ++n) {
        const DfaState& state = states[n];
        const Plan& plan = plans[n];
        // Bit 0x01 marks the list form, 0x02 a final value and 0x04 the absence of addends; a
        // final list state without addends gets 0x07.
        unsigned char flags = plan.range ? 0x00 : 0x01;
        flags |= state.final ? 0x02 : 0x00;
        flags |= plan.addends ? 0x00 : 0x04;
        area += static_cast<char>(flags);
        if (state.final) {
            PutInt32(area, state.finalValue);
        }
        area += static_cast<char>(plan.count);
        if (plan.range) {
            area += static_cast<char>(plan.firstLabel);
            // Each label of the span gets a slot, even without an arc. Such a gap holds -1, which
            // cannot be mistaken for an offset because offsets start at 0.
            for (int label = plan.firstLabel; label < plan.firstLabel + plan.count; ++label) {
                const auto arc = std::find_if(state.arcs.begin(), state.arcs.end(),
                                              [&](const auto& a) { return a.label == label; });
                PutInt32(area,
                         arc == state.arcs.end() ? -1 : offsets.at(static_cast<std::size_t>(arc->target)));
                if (plan.addends) {
                    PutInt32(area, arc == state.arcs.end() ? 0 : arc->addend);
                }
            }
        } else {
            for (const auto& arc : state.arcs) {
                area += static_cast<char>(arc.label);
                // An arc whose target is not an index into the states makes at() throw
                // std::out_of_range.
                PutInt32(area, offsets.at(static_cast<std::size_t>(arc.target)));
                if (plan.addends) {
                    PutInt32(area, arc.addend);
                }
            }
        }
    }
    std::string image = "CDFA";
    PutInt32(image, static_cast<std::int32_t>(area.size()));
    return image + area;
}

void CDfaWriter::WriteFile(const std::string& path, const std::vector<DfaState>& states)
{
    // The image is complete before the file is opened, so a state that cannot be written leaves an
    // existing file untouched.
    const std::string image = Image(states);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace NsLexaSDK::Tools
