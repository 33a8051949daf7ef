#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Key sequences that type Vietnamese words with VNI and TELEX.

Reads words (one per line, precomposed Unicode) and prints, for the method
given, "keys<TAB>word" lines in two forms: each mark right after its letter
("now") and all marks after the rest of the word ("late").

    unikey_keys.py vni|telex now|late < words.txt
"""
import sys
import unicodedata

TONES = {"\u0301": 1, "\u0300": 2, "\u0309": 3, "\u0303": 4, "\u0323": 5}
MODS = {"\u0302": "circ", "\u0306": "breve", "\u031b": "horn"}
VNI_TONE = " 12345"
TELEX_TONE = " sfrxj"


def letters(word):
    out = []
    for ch in word:
        if ch in "đĐ":
            out.append(("d", ch == "Đ", None, 0, True))
            continue
        d = unicodedata.normalize("NFD", ch)
        base, mod, tone = d[0], None, 0
        for m in d[1:]:
            if m in MODS:
                mod = MODS[m]
            elif m in TONES:
                tone = TONES[m]
        out.append((base.lower(), base.isupper(), mod, tone, False))
    return out


def keys(word, method, late):
    ls = letters(word)
    seq, tail_mods, tail_tone, tail_d = "", "", "", ""
    horn_done = False
    for base, upper, mod, tone, dbar in ls:
        key = base.upper() if upper else base
        seq += key
        mark = ""
        if dbar:
            mark = "9" if method == "vni" else key
            if late:
                tail_d = mark
                mark = ""
        if mod:
            if method == "vni":
                m = {"circ": "6", "breve": "8", "horn": "7"}[mod]
            else:
                m = key if mod == "circ" else "w"
            if late:
                # One horn key marks both letters of ươ.
                if not (mod == "horn" and horn_done):
                    tail_mods += m
                horn_done = horn_done or mod == "horn"
            else:
                mark += m
        if tone:
            t = (VNI_TONE if method == "vni" else TELEX_TONE)[tone]
            if late:
                tail_tone = t
            else:
                mark += t
        seq += mark
    return seq + tail_d + tail_mods + tail_tone


def main():
    method, place = sys.argv[1], sys.argv[2]
    for line in sys.stdin:
        word = line.strip()
        if word:
            print(keys(word, method, place == "late") + "\t" + word)


if __name__ == "__main__":
    main()
