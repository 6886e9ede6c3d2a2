#!/usr/bin/env python3
"""Print an editor binary (Editor.bin) and check its framing.

Usage: editor-binary-dump.py [--check] [--raw KIND] [--depth N] FILE

FILE is the text form "SIGNATURE;vVERSION;LENGTH;" followed by base64, or,
with --raw ZEZA|VUZA|DADI, the bare decoded bytes. The tool prints the head,
the main table and the record tree; with --check it prints only the faults
(or "ok").

Framing checked (any fault gives exit status 1):
  head     signature ZEZA, VUZA or DADI; version "v" and digits; a decimal
           length; base64 of exactly 4 x ceil(length / 3) characters from the
           standard alphabet, padded with "=", decoding to exactly length
           bytes; nothing after it.
  ZEZA     byte 0 is the entry count (at most 127, the table fits the 640
           bytes before the first section); entries of type byte + 4-byte
           offset; the first is the signature section (type 0) at offset
           640, the six bytes 00 04 05 00 00 00; every other section is a
           4-byte length and that many bytes of items (type byte, 4-byte
           length, body) that fill it exactly; sections follow one another
           without gap or overlap in table order and the last ends where the
           binary ends.
  DADI     the 150-byte main table at offset 0: 5-byte entries up to the first
           type 0, zero bytes after them; the first entry is section 255 at
           offset 150 ("YTPP" and 4 zero bytes); each section runs to the next
           entry's offset (the last to the end of the binary) and is filled
           exactly by records (type byte, 4-byte length, body): sections 20,
           22, 23 and 24 after a 4-byte count of them, sections 40 to 44 by
           one record of their own type.
  VUZA     the head only.
Nested items are shown where a body is itself exactly a run of items, or,
unless it reads as UTF-16 text, of properties (type byte, length kind, value);
that reading is a guess, so it is never reported as a fault.

Exit status: 0 sound, 1 framing fault, 2 usage error or unreadable file.
"""

import argparse
import base64
import binascii
import re
import struct
import sys

SIGNATURES = ("ZEZA", "VUZA", "DADI")
ZEZA_TABLE_SIZE = 640
DADI_TABLE_SIZE = 150
ZEZA_SECTIONS = {0: "Signature", 3: "Numbering", 4: "HdrFtr", 5: "Style", 6: "Document",
                 7: "Other", 8: "Comments", 9: "Settings"}
# Byte count of a property value by its length kind (kind 6 carries a length).
PROPERTY_SIZES = {0: 0, 1: 1, 2: 2, 3: 3, 4: 4, 5: 4, 7: 8, 8: 8}


class Report:
    def __init__(self, quiet):
        self.quiet = quiet
        self.faults = []

    def line(self, depth, text):
        if not self.quiet:
            print("  " * depth + text)

    def fault(self, text):
        self.faults.append(text)
        print("FAULT: " + text)


def long_at(data, offset):
    return struct.unpack_from("<i", data, offset)[0]


def printable_text(body):
    """The body as UTF-16LE text when it reads as printable text, else None."""
    if len(body) < 2 or len(body) % 2:
        return None
    try:
        text = body.decode("utf-16-le")
    except UnicodeDecodeError:
        return None
    return text if text.isprintable() else None


def preview(body):
    shown = body[:16].hex(" ") + (" ..." if len(body) > 16 else "")
    text = printable_text(body)
    if text is not None:
        shown += '  "%s"' % (text[:40] + ("..." if len(text) > 40 else ""))
    return shown


def split_items(body):
    """The items (type, start, length) that fill body exactly, or None."""
    items, pos = [], 0
    while pos < len(body):
        if len(body) - pos < 5:
            return None
        length = long_at(body, pos + 1)
        if length < 0 or length > len(body) - pos - 5:
            return None
        items.append((body[pos], pos + 5, length))
        pos += 5 + length
    return items


def split_properties(body):
    """The properties (type, kind, start, length) that fill body exactly, or None."""
    props, pos = [], 0
    while pos < len(body):
        if len(body) - pos < 2:
            return None
        kind = body[pos + 1]
        if kind == 6:
            if len(body) - pos < 6:
                return None
            size, start = long_at(body, pos + 2), pos + 6
            if size < 0:
                return None
        elif kind in PROPERTY_SIZES:
            size, start = PROPERTY_SIZES[kind], pos + 2
        else:
            return None
        if size > len(body) - start:
            return None
        props.append((body[pos], kind, start, size))
        pos = start + size
    return props


def show_body(report, body, depth, max_depth):
    if not body or depth > max_depth:
        if body:
            report.line(depth, "bytes " + preview(body))
        return
    items = split_items(body)
    if items:
        for kind, start, length in items:
            report.line(depth, "item %d, %d bytes" % (kind, length))
            show_body(report, body[start:start + length], depth + 1, max_depth)
        return
    if printable_text(body) is not None:
        report.line(depth, "bytes " + preview(body))
        return
    props = split_properties(body)
    if props:
        for kind, length_kind, start, size in props:
            report.line(depth, "property %d, kind %d, %d bytes: %s"
                        % (kind, length_kind, size, preview(body[start:start + size])))
        return
    report.line(depth, "bytes " + preview(body))


def parse_head(report, text):
    match = re.match(rb"([^;]*);([^;]*);([^;]*);", text)
    if not match:
        report.fault("head: fewer than three ';' separators")
        return None, None
    signature, version, length_text = (g.decode("latin-1") for g in match.groups())
    body = text[match.end():]
    report.line(0, "head: signature %s, version %s, length %s, %d base64 characters"
                % (signature, version, length_text, len(body)))
    if signature not in SIGNATURES:
        report.fault("head: unknown signature %r" % signature)
    if not re.fullmatch(r"v[0-9]+", version):
        report.fault("head: version %r is not 'v' and digits" % version)
    if not re.fullmatch(r"[0-9]+", length_text):
        report.fault("head: length %r is not a decimal number" % length_text)
        return signature, None
    length = int(length_text)
    expected = 4 * ((length + 2) // 3)
    if len(body) != expected:
        report.fault("head: %d base64 characters where %d bytes need exactly %d"
                     % (len(body), length, expected))
    if not re.fullmatch(rb"[A-Za-z0-9+/]*={0,2}", body) or len(body) % 4:
        report.fault("head: base64 text holds characters outside the alphabet, line breaks or misplaced padding")
        return signature, None
    try:
        data = base64.b64decode(body, validate=True)
    except (binascii.Error, ValueError) as error:
        report.fault("head: base64 does not decode: %s" % error)
        return signature, None
    if len(data) != length:
        report.fault("head: %d bytes decoded where the head declares %d" % (len(data), length))
    return signature, data


def check_zeza(report, data, max_depth):
    if len(data) < 1:
        report.fault("main table: the binary is empty")
        return
    count = data[0]
    report.line(0, "main table: %d entries" % count)
    if 1 + 5 * count > ZEZA_TABLE_SIZE:
        report.fault("main table: %d entries do not fit the %d bytes before the sections" % (count, ZEZA_TABLE_SIZE))
        return
    if len(data) < 1 + 5 * count:
        report.fault("main table: cut after %d bytes" % len(data))
        return
    entries = [(data[1 + 5 * k], long_at(data, 2 + 5 * k)) for k in range(count)]
    expected = ZEZA_TABLE_SIZE
    for index, (kind, offset) in enumerate(entries):
        name = ZEZA_SECTIONS.get(kind, "unknown")
        report.line(1, "entry %d: type %d (%s) at offset %d" % (index, kind, name, offset))
        if index == 0 and kind != 0:
            report.fault("main table: the first entry is type %d, not the signature" % kind)
        if offset != expected:
            report.fault("section %d (type %d): at offset %d, expected %d (contiguous after the table)"
                         % (index, kind, offset, expected))
            return
        if kind == 0:
            if data[offset:offset + 6] != bytes([0, 4, 5, 0, 0, 0]):
                report.fault("signature section at %d is not 00 04 05 00 00 00" % offset)
                return
            report.line(2, "signature: version 5")
            expected = offset + 6
            continue
        if len(data) - offset < 4:
            report.fault("section %d (type %d): its length is cut" % (index, kind))
            return
        length = long_at(data, offset)
        if length < 0 or length > len(data) - offset - 4:
            report.fault("section %d (type %d): length %d runs past the end (%d bytes left)"
                         % (index, kind, length, len(data) - offset - 4))
            return
        body = data[offset + 4:offset + 4 + length]
        report.line(2, "section length %d" % length)
        items = split_items(body)
        if items is None:
            report.fault("section %d (type %d): its items do not fill its %d bytes exactly" % (index, kind, length))
        else:
            for item_kind, start, item_length in items:
                report.line(2, "item %d, %d bytes" % (item_kind, item_length))
                show_body(report, body[start:start + item_length], 3, max_depth)
        expected = offset + 4 + length
    if not entries:
        report.fault("main table: no entries")
    elif expected != len(data):
        report.fault("%d bytes after the last section (binary of %d bytes, sections end at %d)"
                     % (len(data) - expected, len(data), expected))


def check_records(report, body, what, depth):
    records = split_items(body)
    if records is None:
        report.fault("%s: its records do not fill its %d bytes exactly" % (what, len(body)))
        return None
    for kind, start, length in records:
        report.line(depth, "record %d, %d bytes" % (kind, length))
    return records


def check_dadi(report, data):
    if len(data) < DADI_TABLE_SIZE:
        report.fault("main table: the binary has %d bytes, fewer than the %d of the table"
                     % (len(data), DADI_TABLE_SIZE))
        return
    entries = []
    for k in range(DADI_TABLE_SIZE // 5):
        kind = data[5 * k]
        if kind == 0:
            break
        entries.append((kind, long_at(data, 5 * k + 1)))
    report.line(0, "main table: %d entries" % len(entries))
    if any(data[5 * len(entries):DADI_TABLE_SIZE]):
        report.fault("main table: bytes after the last entry are not zero")
    if not entries:
        report.fault("main table: no entries")
        return
    for index, (kind, offset) in enumerate(entries):
        report.line(1, "entry %d: type %d at offset %d" % (index, kind, offset))
    expected = DADI_TABLE_SIZE
    for index, (kind, offset) in enumerate(entries):
        end = entries[index + 1][1] if index + 1 < len(entries) else len(data)
        what = "section %d (type %d)" % (index, kind)
        if offset != expected or end < offset or end > len(data):
            report.fault("%s: spans %d to %d, expected to start at %d (contiguous)" % (what, offset, end, expected))
            return
        body = data[offset:end]
        report.line(1, "%s: %d bytes" % (what, len(body)))
        if index == 0 and kind != 255:
            report.fault("main table: the first entry is type %d, not the signature 255" % kind)
        if kind == 255:
            if body != b"YTPP" + bytes(4):
                report.fault("%s: not the 8 bytes 'YTPP' and a zero LONG" % what)
        elif kind in (20, 22, 23, 24):
            if len(body) < 4:
                report.fault("%s: its count is cut" % what)
            else:
                records = check_records(report, body[4:], what, 2)
                if records is not None and len(records) != long_at(body, 0):
                    report.fault("%s: count %d but %d records" % (what, long_at(body, 0), len(records)))
        elif kind in (40, 41, 42, 43, 44):
            records = check_records(report, body, what, 2)
            if records is not None and (len(records) != 1 or records[0][0] != kind):
                report.fault("%s: not one record of type %d" % (what, kind))
        else:
            check_records(report, body, what, 2)
        expected = end


def main(argv):
    parser = argparse.ArgumentParser(
        description="Print an editor binary's head, main table and record tree and check its framing.")
    parser.add_argument("--check", action="store_true", help="print only the faults (or 'ok')")
    parser.add_argument("--raw", choices=SIGNATURES, help="FILE holds the bare bytes of this kind of binary")
    parser.add_argument("--depth", type=int, default=8, help="levels of nested items to show (default 8)")
    parser.add_argument("file", metavar="FILE")
    args = parser.parse_args(argv)
    try:
        with open(args.file, "rb") as handle:
            content = handle.read()
    except OSError as error:
        print("cannot read %s: %s" % (args.file, error.strerror), file=sys.stderr)
        return 2
    report = Report(args.check)
    if args.raw:
        signature, data = args.raw, content
    else:
        signature, data = parse_head(report, content)
    if data is not None:
        if signature == "ZEZA":
            check_zeza(report, data, args.depth)
        elif signature == "DADI":
            check_dadi(report, data)
        else:
            report.line(0, "%d bytes; the main table of %s binaries is not interpreted" % (len(data), signature))
    if args.check and not report.faults:
        print("ok")
    return 1 if report.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
