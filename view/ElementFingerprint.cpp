/*
 * Computes an element's 64-bit digest by folding its fields, one after another, into a running
 * Digest state and mixing that state once at the end. ElementFingerprint starts with the runtime
 * class and the attributes of the base element, then takes one branch for the data of that exact
 * class. The result depends on the order of the Add calls, so equal elements match because they
 * take the same path. Class addresses and picture cache keys go in, so a fingerprint has meaning
 * only within the running process.
 */
#include "view/ElementFingerprint.h"

#include "elements/BkgImage.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/PointListElement.h"
#include "elements/Text.h"
#include "framework/Colors.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// Folds values into 64 bits with one multiplication each; the digest is mixed once at the end,
// so that every bit of every value reaches every bit of it.
class Digest
{
public:
    // The rotation makes order count: adding 1 then 2 gives another state than 2 then 1. The
    // multiplier is odd, so the step is reversible, and from one state two different values lead
    // to two different states.
    void Add(std::uint64_t value) { state = (std::rotl(state, 23) ^ value) * 0x9E3779B97F4A7C15ull; }

    // Signed values are sign-extended, so an int of -1 goes in as 64 one bits.
    template <class T>
    requires std::is_integral_v<T>
    void Add(T value) { Add(static_cast<std::uint64_t>(value)); }

    // Two 32-bit values as one.
    void AddPair(std::uint32_t high, std::uint32_t low) { Add((std::uint64_t(high) << 32) | low); }

    // The size goes in first because the tail is padded with zeros: the bytes 41 and 41 00 give
    // the same last word and differ only by their sizes. Eleven bytes become the size, one whole
    // word and a word holding the last three. Words are copied with memcpy, so the data needs no
    // alignment.
    void AddBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        Add(size);
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            Add(word);
        }
        if (at < size) {
            std::uint64_t rest = 0;
            std::memcpy(&rest, bytes + at, size - at);
            Add(rest);
        }
    }

    // Leaves the state as it is. Each shift and multiplication here is reversible, so different
    // states give different digests.
    std::uint64_t Value() const
    {
        std::uint64_t value = state;
        value ^= value >> 30;
        value *= 0xBF58476D1CE4E5B9ull;
        value ^= value >> 27;
        value *= 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }

private:
    std::uint64_t state = 0;
};

// Costs the same for any picture size, since no pixel is read. QImage copies that share their
// pixels also share the key.
void AddPicture(Digest& digest, const QImage& picture)
{
    // The key changes whenever the pixels are changed or replaced.
    digest.Add(picture.cacheKey());
    digest.Add(picture.width());
    digest.Add(picture.height());
}

} // namespace

std::uint64_t ElementFingerprint(const CElement& element)
{
    Digest digest;
    const CRuntimeClass* kind = element.GetRuntimeClass();
    digest.Add(reinterpret_cast<std::uintptr_t>(kind));
    digest.AddPair(element.typeCode, std::uint32_t(element.side));
    // Drawing replaces the colours' alpha with the opacity, and keeps them so.
    digest.AddPair(ArgbWithAlpha(element.lineColor, element.opacity), element.opacity);
    // Colours that differ only in their stored alpha count as equal here.
    digest.AddPair(ArgbWithAlpha(element.fillColor, element.opacity),
                   ArgbWithAlpha(element.patternColor, element.opacity));
    const Rect& rect = element.rect;
    digest.AddPair(std::uint32_t(rect.left), std::uint32_t(rect.top));
    digest.AddPair(std::uint32_t(rect.right), std::uint32_t(rect.bottom));
    digest.AddPair(std::uint32_t(element.reserved), std::uint32_t(element.penWidth));
    digest.AddPair(std::uint32_t(element.dashStyle), std::uint32_t(element.fillPattern));
    digest.AddPair(std::uint32_t(element.noFill), std::uint32_t(element.rotation));
    digest.AddPair(std::uint32_t(element.shadowOn), element.shadowColor);
    digest.AddPair(std::uint32_t(element.shadowAlpha), std::uint32_t(element.shadowDx));
    digest.AddPair(std::uint32_t(element.shadowDy), std::uint32_t(element.shadowExtra));

    // The classes are compared, not cast to: this runs for every element at every paint. Only a
    // text draws its text, font and text colour.
    if (kind == &CText::runtimeClass) {
        // The font is digested as raw bytes. Padding in the structure could differ between equal
        // fonts, so the build stops if there is any.
        static_assert(std::has_unique_object_representations_v<LOGFONT>);
        digest.AddBytes(&element.font, sizeof element.font);
        digest.AddBytes(element.text.data(), element.text.size());
        digest.AddPair(std::uint32_t(element.hAlign), std::uint32_t(element.vAlign));
        digest.AddPair(ArgbWithAlpha(element.textColor, element.opacity),
                       std::uint32_t(element.verticalText));
    } else if (kind == &CLine::runtimeClass) {
        digest.Add(static_cast<const CLine&>(element).lineDirection);
    } else if (kind == &CFreehandLine::runtimeClass || kind == &CClosedCurve::runtimeClass) {
        // The cast relies on the exact class test above. The points are digested as raw floats, so
        // the assertion rules out padding between or after the coordinates.
        const std::vector<FloatPoint>& points = static_cast<const CPointListElement&>(element).Points();
        static_assert(sizeof(FloatPoint) == 2 * sizeof(float));
        digest.AddBytes(points.data(), points.size() * sizeof(FloatPoint));
    } else if (kind == &CKvImage::runtimeClass) {
        const auto& picture = static_cast<const CKvImage&>(element);
        // The picture pointer is followed without a test, so the element must hold a picture by
        // now.
        AddPicture(digest, *picture.picture);
        digest.AddPair(std::uint32_t(picture.picWidth), std::uint32_t(picture.picHeight));
        digest.Add(picture.hasTransparency ? 1 : 0);
    } else if (kind == &CBkgImage::runtimeClass) {
        AddPicture(digest, *static_cast<const CBkgImage&>(element).picture);
    }
    return digest.Value();
}
