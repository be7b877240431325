#pragma once

#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

// What a cached picture of the card shows, element by element in drawing order: each one's
// fingerprint (see ElementFingerprint) and the pixels its drawing may touch. Compared with the
// card as it stands now, it gives the pixels that must be drawn again, however the card changed:
// elements edited, added, removed, restacked, or replaced by equal copies (undo and redo).
class CShownElements
{
public:
    // Forgets what was shown: the picture is drawn afresh.
    void Reset() { shown.clear(); }

    // The elements now, in drawing order, by fingerprint; pixelsOf(i) gives the pixels the i-th
    // may touch, asked only for those that changed. Returns the pixels that differ from what was
    // shown; from then on the elements given are what is shown.
    QRegion Update(const std::vector<std::uint64_t>& fingerprints,
                   const std::function<QRect(std::size_t)>& pixelsOf);

    // How many of the elements shown may touch the pixels.
    std::size_t CountTouching(const QRect& pixels) const;

private:
    struct Entry
    {
        std::uint64_t fingerprint;
        QRect pixels;
    };

    std::vector<Entry> shown;
};
