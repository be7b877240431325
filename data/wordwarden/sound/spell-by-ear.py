#!/usr/bin/env python3
"""Writes the sound-made set of misspellings: for common English words, the spellings that a person
who knows the word only by ear might write.

Each word's pronunciation (pronunciations.tsv: the word and espeak-ng's phonemes, written once by
make-pronunciations) is lined up with its letters, so that every letter group is known with the
sound it spells: "sc" in "scissors" spells /s/, the second "c" of "accommodate" is part of one /k/,
the "h" of "rhythm" spells nothing. The misspelling then writes one to three of those groups as the
same sound is written elsewhere in English: an unstressed vowel as another vowel, a doubled
consonant single or a single one doubled, /k/ as c, k or ck, /f/ as ph or f, a silent letter left
out, /S/ as sh, ti or ci, and so on. A spelling that is itself a word of the SCOWL lists is not
taken. Nothing here reads any list of real misspellings: the errors come from the sounds alone.

The output is deterministic (a fixed seed). Words are split in two halves by a hash of the word:
the development half (misspellings-sound.txt), on which the rules may be tuned, and the held-out
half (misspellings-sound-heldout.txt), on which they are only measured.

Usage: spell-by-ear.py [--scowl /usr/share/dict/scowl] [--out folder]
"""
import argparse
import hashlib
import os
import random
import re
import sys

VOWEL_LETTERS = set("aeiouy")

# The phonemes of espeak-ng's English (its -x mnemonics), longest first; a trailing "#" or digit
# marks a weakened form and is kept in the name.
TOKENS = ["aI@", "aU@", "i@3", "eI", "aI", "aU", "OI", "oU", "e@", "i@", "U@", "A@", "O@", "o@",
          "3:", "A:", "O:", "i:", "u:", "aa", "@L", "tS", "dZ", "I2", "I#", "a#", "t#", "@2", "@5",
          "0#", "r-", "e#", "E2", "E#", "u#"]
VOWELS = {"aI@", "aU@", "i@3", "eI", "aI", "aU", "OI", "oU", "e@", "i@", "U@", "A@", "O@", "o@",
          "3:", "A:", "O:", "i:", "u:", "aa", "@L", "I2", "I#", "a#", "@2", "@5", "0#", "e#", "E2",
          "E#", "u#", "@", "3", "a", "A", "e", "E", "i", "I", "0", "O", "o", "u", "U", "V"}

# How each sound may be written: (letters, how often a writer picks it, where it may stand:
# "" anywhere, "^" not at the start, "$" not at the end, "^$" only inside).
W = {
    # consonants
    "p": [("p", 5, ""), ("pp", 2, "^$")],
    "b": [("b", 5, ""), ("bb", 2, "^$")],
    "t": [("t", 5, ""), ("tt", 2, "^$"), ("pt", 0, ""), ("bt", 0, ""), ("th", 0, "")],
    "t#": [("t", 5, ""), ("tt", 3, "^$"), ("d", 2, "^")],
    "d": [("d", 5, ""), ("dd", 2, "^$"), ("ld", 0, "^")],
    "k": [("c", 4, ""), ("k", 4, ""), ("ck", 2, "^"), ("ch", 1, "$"), ("cc", 1, "^$"), ("q", 0, ""),
          ("kk", 0, "^$"), ("que", 0, "^")],
    "g": [("g", 5, ""), ("gg", 2, "^$"), ("gu", 1, ""), ("gh", 0, "")],
    "f": [("f", 5, ""), ("ff", 2, "^"), ("ph", 3, ""), ("gh", 1, "^")],
    "v": [("v", 5, ""), ("ve", 1, "^"), ("f", 0, "")],
    "T": [("th", 5, "")],
    "D": [("th", 5, "")],
    "s": [("s", 5, ""), ("ss", 2, "^"), ("c", 3, "$c"), ("ce", 1, "^"), ("sc", 1, "^$"), ("ps", 0, "$"),
          ("st", 0, "^")],
    "z": [("z", 3, ""), ("s", 4, ""), ("zz", 1, "^$"), ("ss", 1, "^"), ("x", 0, ""), ("se", 1, "^"),
          ("ze", 1, "^")],
    "S": [("sh", 4, ""), ("ti", 3, "^$"), ("ci", 3, "^$"), ("ssi", 1, "^$"), ("si", 2, "^$"),
          ("ch", 2, ""), ("s", 1, "^"), ("sch", 0, ""), ("ce", 0, "^")],
    "Z": [("s", 3, "^"), ("si", 2, "^$"), ("g", 1, "^"), ("ge", 1, "^"), ("z", 1, "^")],
    "h": [("h", 5, ""), ("wh", 1, "S")],
    "m": [("m", 5, ""), ("mm", 2, "^$"), ("mb", 1, "E"), ("mn", 0, "E")],
    "n": [("n", 5, ""), ("nn", 2, "^$"), ("kn", 2, "S"), ("gn", 1, "S"), ("ne", 0, "^")],
    "N": [("ng", 5, "^")],
    "l": [("l", 5, ""), ("ll", 2, "^"), ("le", 0, "^")],
    "r": [("r", 5, ""), ("rr", 2, "^$"), ("wr", 2, "S"), ("rh", 1, "S")],
    "r-": [("r", 5, "^"), ("rr", 2, "^$")],
    "w": [("w", 5, ""), ("wh", 2, "S"), ("u", 1, "^")],
    "j": [("y", 5, ""), ("i", 2, "^")],
    "tS": [("ch", 5, ""), ("tch", 2, "^"), ("ti", 0, "^$")],
    "dZ": [("j", 4, ""), ("g", 4, ""), ("dg", 2, "^"), ("dge", 2, "^"), ("ge", 2, "^"), ("gi", 1, "^$"),
           ("gg", 0, "^$")],
    "x": [("ch", 5, ""), ("gh", 1, "")],
    "?": [("t", 5, "")],
    # vowels; "_" spellings stand for the letters of a weak vowel (any vowel letter)
    "@": [("a", 4, ""), ("e", 4, ""), ("i", 3, ""), ("o", 3, ""), ("u", 3, ""), ("ou", 1, "^"),
          ("io", 1, "^$"), ("ia", 0, "^"), ("ai", 1, "^$"), ("y", 0, "^"), ("", 1, "^$"), ("eo", 0, "^$"),
          ("ei", 0, "^$"), ("iou", 0, "^$"), ("ea", 0, "^$")],
    "@2": "@", "@5": "@", "a#": "@", "e#": "@", "u#": "@",
    "I2": [("i", 4, ""), ("e", 4, ""), ("a", 3, ""), ("y", 1, ""), ("ie", 0, "^"), ("ai", 1, "^$"),
           ("ei", 0, "^"), ("ee", 0, "^"), ("u", 0, "^$"), ("o", 0, "^$"), ("", 1, "^$")],
    "I#": "I2", "E2": "I2", "E#": "I2",
    "I": [("i", 5, ""), ("y", 2, ""), ("e", 1, ""), ("ee", 0, ""), ("ie", 0, "^"), ("ui", 0, "^$"),
          ("a", 0, "^$"), ("u", 0, "^$")],
    "i": [("y", 5, "^"), ("i", 2, "^"), ("ie", 2, "^"), ("ee", 1, "^"), ("ey", 2, "^"), ("e", 1, "^"),
          ("ea", 0, "^")],
    "i:": [("ee", 4, ""), ("ea", 4, ""), ("e", 3, ""), ("ie", 2, ""), ("ei", 2, ""), ("i", 1, ""),
           ("y", 1, "^"), ("ey", 1, "^"), ("eo", 0, ""), ("ae", 0, ""), ("ay", 0, "^")],
    "E": [("e", 5, ""), ("ea", 2, ""), ("ai", 1, ""), ("a", 1, ""), ("ie", 0, "^"), ("ue", 0, "^"),
          ("ei", 0, "")],
    "e": "E",
    "a": [("a", 5, ""), ("ai", 0, ""), ("au", 0, "")],
    "aa": [("a", 5, ""), ("au", 1, ""), ("ah", 0, "")],
    "A:": [("a", 5, ""), ("ah", 1, ""), ("al", 1, ""), ("au", 1, "")],
    "A": [("a", 5, ""), ("o", 2, "")],
    "A@": [("ar", 5, ""), ("aar", 0, ""), ("arr", 1, "^$"), ("ah", 0, "")],
    "eI": [("a", 4, ""), ("ai", 3, ""), ("ay", 3, ""), ("ei", 2, ""), ("ey", 1, "^"), ("eigh", 1, ""),
           ("ea", 1, ""), ("ae", 0, "")],
    "e@": [("air", 4, ""), ("are", 3, ""), ("ear", 2, ""), ("ar", 2, ""), ("er", 1, ""), ("eir", 1, ""),
           ("aire", 1, "^")],
    # espeak-ng writes the "r" of "ear" as a sound of its own except at the end of a word (i@3)
    "i@": [("ia", 3, ""), ("ie", 3, ""), ("ea", 2, ""), ("eo", 1, ""), ("io", 1, "")],
    "i@3": [("ear", 4, ""), ("eer", 3, ""), ("ere", 2, ""), ("ier", 2, ""), ("eir", 1, ""), ("er", 1, "")],
    "0": [("o", 5, ""), ("a", 2, ""), ("ou", 1, ""), ("au", 1, ""), ("aw", 0, ""), ("oh", 0, "")],
    "0#": "0",
    "O:": [("o", 3, ""), ("au", 3, ""), ("aw", 3, ""), ("a", 2, ""), ("ou", 1, ""), ("augh", 1, "^"),
           ("ough", 1, "^"), ("al", 1, ""), ("oa", 1, ""), ("or", 1, "")],
    "O": "O:",
    "O@": [("or", 5, ""), ("ore", 3, ""), ("oar", 2, ""), ("our", 2, ""), ("oor", 1, ""), ("ar", 1, ""),
           ("aur", 1, ""), ("orr", 1, "^$"), ("awr", 0, "")],
    "o@": "O@",
    "oU": [("o", 5, ""), ("oa", 3, ""), ("ow", 3, ""), ("oe", 2, "^"), ("ou", 1, ""), ("ough", 1, "^"),
           ("ew", 0, "^"), ("eau", 0, "^"), ("oh", 0, "")],
    "u:": [("oo", 5, ""), ("u", 4, ""), ("ew", 3, "^"), ("ue", 3, "^"), ("ou", 2, ""), ("o", 1, ""),
           ("ui", 2, "^"), ("eu", 1, ""), ("ough", 0, "^"), ("oe", 0, "^")],
    "U": [("oo", 5, ""), ("u", 5, ""), ("ou", 2, ""), ("o", 1, "")],
    "U@": [("oor", 3, ""), ("our", 3, ""), ("ure", 3, ""), ("ur", 3, ""), ("ewer", 0, "^")],
    "V": [("u", 5, ""), ("o", 4, ""), ("ou", 3, ""), ("oo", 1, ""), ("oe", 0, "^")],
    "3": [("er", 5, ""), ("or", 4, ""), ("ar", 4, ""), ("ur", 3, ""), ("re", 2, "^"), ("our", 2, "^"),
          ("ir", 1, ""), ("yr", 0, ""), ("ure", 1, "^"), ("a", 0, "^"), ("err", 0, "^$")],
    "3:": [("er", 5, ""), ("ir", 4, ""), ("ur", 4, ""), ("ear", 3, ""), ("or", 2, ""), ("our", 2, ""),
           ("yr", 1, ""), ("urr", 0, "^$"), ("err", 0, "^$"), ("ere", 0, "^")],
    "aI": [("i", 5, ""), ("y", 4, ""), ("ie", 2, ""), ("igh", 3, ""), ("ei", 1, ""), ("ai", 1, ""),
           ("uy", 1, ""), ("ye", 1, "^"), ("eye", 0, ""), ("ey", 0, "")],
    "aU": [("ou", 5, ""), ("ow", 5, ""), ("ough", 1, "")],
    "OI": [("oi", 5, ""), ("oy", 4, "")],
    "aI@": [("ire", 5, ""), ("ier", 3, ""), ("yre", 2, ""), ("iar", 2, ""), ("yer", 1, "")],
    "aU@": [("our", 5, ""), ("ower", 4, ""), ("owr", 1, "")],
    "@L": [("le", 5, "^"), ("el", 4, "^"), ("al", 4, "^"), ("il", 2, "^"), ("ol", 1, "^"), ("ul", 1, "^"),
           ("l", 1, "^"), ("ell", 0, "^"), ("all", 0, "^"), ("ile", 0, "^")],
}
for name, value in list(W.items()):
    if isinstance(value, str):
        W[name] = W[value]

# Sound pairs that one letter group spells together.
PAIRS = {("k", "s"): ["x", "cks", "ks", "cs"], ("k", "w"): ["qu", "kw", "cw"], ("g", "z"): ["x", "gz"],
         ("j", "u:"): ["u", "ew", "eu", "ue", "iew", "you"], ("j", "U@"): ["ure", "eur", "ur"],
         ("j", "U"): ["u"], ("j", "@"): ["u", "iu", "ia", "io"], ("j", "3"): ["ur", "ure"],
         ("w", "V"): ["o", "wo", "wu"], ("h", "w"): ["wh"], ("S", "@"): ["tio", "cio", "sio", "ssio", "shio"],
         ("Z", "@"): ["sio"], ("S", "I2"): ["ti", "ci"], ("dZ", "@"): ["gio", "geo"],
         ("@", "L"): ["le", "el", "al"], ("a", "I@"): ["ire"], ("I2", "@"): ["ia", "io", "ie", "iu", "eo", "ea"],
         ("i", "@"): ["ia", "io", "iu", "eo", "ea", "ie"], ("I", "@"): ["ia", "io", "iu", "ea", "eo", "ie"]}

# Letters a pronunciation may leave unsounded, and at what cost of alignment.
SILENT = {"e": 1.0, "h": 1.2, "w": 1.5, "k": 1.5, "b": 1.5, "g": 1.8, "u": 1.5, "t": 2.0, "p": 2.0,
          "n": 2.0, "l": 2.0, "d": 2.0, "c": 2.0, "s": 2.0, "a": 2.0, "i": 2.0, "o": 2.0, "y": 2.0, "r": 2.0}

SPELLINGS = {}
for name, options in W.items():
    for letters, _, _ in options:
        if letters:
            SPELLINGS.setdefault(letters, set()).add((name,))
for sounds, options in PAIRS.items():
    for letters in options:
        SPELLINGS.setdefault(letters, set()).add(sounds)
LONGEST = max(len(letters) for letters in SPELLINGS)


def phonemes(text):
    """espeak-ng's -x text as (phoneme, stressed) pairs."""
    out = []
    stress = False
    k = 0
    text = text.replace(";", "").replace("-", "")
    while k < len(text):
        c = text[k]
        if c in "',":
            stress = True
            k += 1
            continue
        for token in TOKENS:
            if text.startswith(token, k):
                break
        else:
            token = c
        k += len(token)
        if token in ("#",) or token.isdigit():
            continue
        if token in VOWELS:
            out.append((token, stress))
            stress = False
        else:
            out.append((token, False))
    return out


def align(word, sounds):
    """The word cut into letter groups, each with the sounds it spells (none for a silent group)."""
    n, m = len(word), len(sounds)
    inf = float("inf")
    best = [[inf] * (m + 1) for _ in range(n + 1)]
    back = [[None] * (m + 1) for _ in range(n + 1)]
    best[0][0] = 0.0
    names = [s for s, _ in sounds]
    for i in range(n + 1):
        for j in range(m + 1):
            here = best[i][j]
            if here == inf:
                continue

            def relax(i2, j2, cost):
                if here + cost < best[i2][j2]:
                    best[i2][j2] = here + cost
                    back[i2][j2] = (i, j)

            for length in range(1, min(LONGEST, n - i) + 1):
                letters = word[i:i + length]
                for spelt in SPELLINGS.get(letters, ()):
                    if tuple(names[j:j + len(spelt)]) == spelt:
                        relax(i + length, j + len(spelt), 1.0 if len(spelt) == 1 else 1.3)
                # a doubled consonant spells one sound
                if length == 2 and letters[0] == letters[1] and letters[0] not in VOWEL_LETTERS and j < m:
                    if (letters[0],) in SPELLINGS and (names[j],) in SPELLINGS.get(letters[0], ()):
                        relax(i + 2, j + 1, 1.0)
            if i < n:
                relax(i + 1, j, SILENT.get(word[i], 3.0))
                if j < m:
                    relax(i + 1, j + 1, 3.0)
            if j < m:
                relax(i, j + 1, 2.5)
    if best[n][m] == inf:
        return None
    groups = []
    i, j = n, m
    while (i, j) != (0, 0):
        pi, pj = back[i][j]
        groups.append((word[pi:i], tuple(sounds[pj:j])))
        i, j = pi, pj
    groups.reverse()
    return [g for g in groups if g[0]]


def options_for(letters, sounds, first, last, before, following):
    """Other ways of writing a letter group, with weights."""
    names = tuple(s for s, _ in sounds)
    stressed = any(st for _, st in sounds)
    found = {}
    if len(names) == 1 and names[0] in W:
        for spelt, weight, where in W[names[0]]:
            if ("^" in where and first) or ("$" in where and last) or ("S" in where and not first) or \
                    ("E" in where and not last) or ("c" in where and not following[:1] in ("e", "i", "y")):
                continue
            found[spelt] = max(found.get(spelt, 0), weight)
        if names[0] in VOWELS and not stressed and len(letters) == 1:
            # an unstressed vowel sounds like any other
            for vowel in ("aeiou" if names[0] in ("@", "@2", "@5", "a#", "3") else "aei"):
                found[vowel] = max(found.get(vowel, 0), 3)
    elif names in PAIRS:
        for spelt in PAIRS[names]:
            found[spelt] = 2
    if not names and letters in ("e", "h", "k", "w", "b", "gh", "u", "t", "g", "p", "c"):
        # a silent letter: left out
        found[""] = 3
    if len(letters) == 2 and letters[0] == letters[1] and letters[0] not in VOWEL_LETTERS:
        found[letters[0]] = max(found.get(letters[0], 0), 6)
    if len(letters) == 1 and letters not in VOWEL_LETTERS and not first and not last and names and \
            before[-1:] in VOWEL_LETTERS and following[:1] in VOWEL_LETTERS | {"l", "r"}:
        # a consonant between vowels written double
        found[letters * 2] = max(found.get(letters * 2, 0), 2)
    for spelt in list(found):
        # a doubled consonant stands after a vowel
        if len(spelt) >= 2 and spelt[0] == spelt[1] and spelt[0] not in VOWEL_LETTERS and \
                before[-1:] not in VOWEL_LETTERS:
            del found[spelt]
    found.pop(letters, None)
    if first:
        found.pop("", None)
    return {spelt: weight for spelt, weight in found.items() if weight > 0}


def chance_of(letters, sounds):
    """How likely a writer who spells by ear gets this group wrong."""
    names = tuple(s for s, _ in sounds)
    if not names:
        return 3.0
    if len(letters) == 2 and letters[0] == letters[1]:
        return 3.0
    if any(n in VOWELS for n in names):
        return 1.5 if any(st for _, st in sounds) else 3.5
    if letters in ("c", "k", "ck", "ch", "ph", "s", "sc", "x", "qu", "g", "j", "dg", "dge", "ti", "ci", "si",
                   "ssi", "wh", "wr", "kn", "gn", "gh"):
        return 2.0
    return 0.8


def misspell(groups, edits, rng):
    word = "".join(letters for letters, _ in groups)
    # a writer who spells by ear still knows the endings -ing, -ed, -es and -s
    kept = 0
    for ending in ("ing", "ings", "ed", "es", "s"):
        if word.endswith(ending) and len(word) > len(ending) + 3:
            kept = len(ending)
            break
    chances = []
    at = 0
    for k, (letters, sounds) in enumerate(groups):
        options = options_for(letters, sounds, k == 0, k == len(groups) - 1, word[:at], word[at + len(letters):])
        inside = at + len(letters) <= len(word) - kept
        at += len(letters)
        chances.append((chance_of(letters, sounds) if options and inside else 0.0, options))
    spots = [k for k, (c, _) in enumerate(chances) if c > 0]
    if len(spots) < edits:
        return None
    chosen = set()
    while len(chosen) < edits:
        weights = [chances[k][0] if k not in chosen else 0.0 for k in spots]
        chosen.add(rng.choices(spots, weights)[0])
    out = []
    for k, (letters, _) in enumerate(groups):
        if k in chosen:
            options = chances[k][1]
            spelt = rng.choices(list(options), list(options.values()))[0]
            out.append(spelt)
        else:
            out.append(letters)
    text = "".join(out)
    # three of one letter in a row is no spelling
    if re.search(r"(.)\1\1", text) or len(text) < 3:
        return None
    return text


def known_words(scowl):
    words = set()
    for name in os.listdir(scowl):
        if not re.search(r"\.(\d+)$", name) or int(name.rsplit(".", 1)[1]) > 70:
            continue
        with open(os.path.join(scowl, name), encoding="latin-1") as f:
            for line in f:
                words.add(line.strip().lower())
    return words


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--scowl", default="/usr/share/dict/scowl")
    parser.add_argument("--out", default=os.path.dirname(here))
    parser.add_argument("--pronunciations", default=os.path.join(here, "pronunciations.tsv"))
    args = parser.parse_args()
    words = known_words(args.scowl)
    rng = random.Random(27)
    dev, held = [], []
    unaligned = 0
    with open(args.pronunciations) as f:
        entries = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    for word, text in entries:
        groups = align(word, phonemes(text))
        if not groups:
            unaligned += 1
            continue
        # one spelling a word, two for longer words; one to three groups written by ear
        wanted = 2 if len(word) >= 8 else 1
        made = []
        for attempt in range(12):
            if len(made) == wanted:
                break
            edits = rng.choices([1, 2, 3], [5, 5, 2 if len(word) >= 9 else 0])[0]
            spelt = misspell(groups, edits, rng)
            if spelt and spelt != word and spelt not in words and spelt not in made:
                made.append(spelt)
        half = dev if hashlib.sha1(word.encode()).digest()[0] % 2 == 0 else held
        half.extend((spelt, word) for spelt in made)
    header = ("# Sound-made {}: misspellings written from the words' pronunciations alone by "
              "sound/spell-by-ear.py\n# (a misspelling and the word meant, separated by a tab). "
              "Regenerate with that script; do not edit.\n")
    for name, pairs, what in (("misspellings-sound.txt", dev, "development set"),
                              ("misspellings-sound-heldout.txt", held, "held-out set")):
        with open(os.path.join(args.out, name), "w") as f:
            f.write(header.format(what))
            for spelt, word in sorted(pairs, key=lambda p: (p[1], p[0])):
                f.write(f"{spelt}\t{word}\n")
    print(f"{len(dev)} development and {len(held)} held-out pairs; {unaligned} words not aligned",
          file=sys.stderr)


if __name__ == "__main__":
    main()
