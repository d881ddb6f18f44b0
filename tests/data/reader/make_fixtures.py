#!/usr/bin/env python3
"""Writes the reader's fixtures: one small season in every encoding and line-end form a fan may
bring, and cases.tsv saying what each must give. Run from this folder; the files are checked in."""

stored = open("season.J23", "rb").read().decode("cp932")
assert stored.endswith("\r\n")
lines = stored.split("\r\n")[:-1]

# The list as a browser copies it: full-width forms, and each PK result on a line of its own.
copied_text = "\n".join(lines) + "\n"
for half, full in [("ｼｰｽﾞﾝ", "シーズン"), ("ｸﾞﾙｰﾌﾟ", "グループ"), ("J2･J3", "J2・J3"),
                   (" \t(PK4-3)", "\n（ＰＫ４-３）"), ("10,345", "１０,３４５")]:
    assert half in copied_text, half
    copied_text = copied_text.replace(half, full)
copied = copied_text.split("\n")[:-1]


def joined(rows, ends):
    """The rows, each ended by the next of ends in turn."""
    return "".join(row + ends[i % len(ends)] for i, row in enumerate(rows))


MIXED = ["\r\n", "\n", "\r"]
readable = {
    "cp932_crlf.txt": joined(lines, ["\r\n"]).encode("cp932"),
    "cp932_lf.txt": joined(lines, ["\n"]).encode("cp932"),
    "cp932_cr.txt": joined(lines, ["\r"]).encode("cp932"),
    "cp932_mixed.txt": joined(lines, MIXED).encode("cp932"),
    "cp932_copied_crlf.txt": joined(copied, ["\r\n"]).encode("cp932"),
    "cp932_trailing_nul.txt": joined(lines, ["\r\n"]).encode("cp932") + b"\0\0",
    "utf8_copied_lf.txt": joined(copied, ["\n"]).encode("utf-8"),
    "utf8_copied_cr.txt": joined(copied, ["\r"]).encode("utf-8"),
    "utf8_copied_mixed.txt": joined(copied, MIXED).encode("utf-8"),
    "utf8_copied_no_last_end.txt": joined(copied, ["\n"]).rstrip("\n").encode("utf-8"),
    "utf8bom_copied_crlf.txt": b"\xef\xbb\xbf" + joined(copied, ["\r\n"]).encode("utf-8"),
    "utf16le_copied_crlf.txt": b"\xff\xfe" + joined(copied, ["\r\n"]).encode("utf-16-le"),
    "utf16be_copied_lf.txt": b"\xfe\xff" + joined(copied, ["\n"]).encode("utf-16-be"),
    "utf16le_nobom_mixed.txt": joined(copied, MIXED).encode("utf-16-le"),
}
refused = {
    "utf32le_copied.txt": (b"\xff\xfe\0\0" + joined(copied, ["\r\n"]).encode("utf-32-le"), "utf32"),
    "utf32be_copied.txt": (b"\0\0\xfe\xff" + joined(copied, ["\r\n"]).encode("utf-32-be"), "utf32"),
    "utf16le_cut.txt": (b"\xff\xfe" + joined(copied, ["\r\n"]).encode("utf-16-le") + b"\x0a", "utf16cut"),
    "cp932_nul.txt": (joined(lines[:6], ["\r\n"]).encode("cp932") + b"\0" +
                      joined(lines[6:], ["\r\n"]).encode("cp932"), "nul"),
}

cases = ["# file\twhat it must give: season.J23 (the game text) or the reason it is refused"]
for name, data in readable.items():
    open(name, "wb").write(data)
    cases.append(name + "\tseason.J23")
for name, (data, reason) in refused.items():
    open(name, "wb").write(data)
    cases.append(name + "\t" + reason)
open("cases.tsv", "w").write("\n".join(cases) + "\n")
