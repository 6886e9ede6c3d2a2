#!/usr/bin/python3
"""Writes the crafted zip archives of the archive tests into OUTDIR.

Usage: make_zip_fixtures.py OUTDIR
Made at test time rather than committed: the bomb is tiny packed but large
unpacked, and the damaged ones are easier to read as code than as bytes.
"""
import os
import struct
import sys
import zipfile

LOCAL_SIG = b"PK\x03\x04"
CENTRAL_SIG = b"PK\x01\x02"


def write(path, entries, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(path, "w", compression) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 5, 17, 12, 30, 0))
            info.compress_type = compression
            z.writestr(info, data)


def patch(path, fn):
    data = bytearray(open(path, "rb").read())
    fn(data)
    open(path, "wb").write(bytes(data))


def set_crc(data, crc):
    # Local header: crc at +14; central header: crc at +16.
    for sig, off in ((LOCAL_SIG, 14), (CENTRAL_SIG, 16)):
        at = data.find(sig)
        struct.pack_into("<I", data, at + off, crc)


def set_uncompressed_size(data, size):
    # Local header: size at +22; central header: size at +24.
    for sig, off in ((LOCAL_SIG, 22), (CENTRAL_SIG, 24)):
        at = data.find(sig)
        struct.pack_into("<I", data, at + off, size)


def replace_name_byte(data, old, new):
    # The name appears once in the local and once in the central header.
    assert data.count(old) == 2
    data[:] = data.replace(old, new)


def share_one_stream(data, copies):
    # Every extra central header names the one local header at offset 0, so
    # all entries claim the same compressed data. Names keep their length, as
    # readers compare the local and central name lengths.
    end = data.rfind(b"PK\x05\x06")
    cd_size, cd_offset = struct.unpack_from("<II", data, end + 12)
    record = bytes(data[cd_offset:cd_offset + cd_size])
    name_len = struct.unpack_from("<H", record, 28)[0]
    name = record[46:46 + name_len]
    records = [record]
    for i in range(1, copies):
        other = ("%02d" % i).encode().join(name.rsplit(b"00", 1))
        records.append(record[:46] + other + record[46 + name_len:])
    directory = b"".join(records)
    tail = bytearray(data[end:end + 22])
    struct.pack_into("<HHII", tail, 8, copies, copies, len(directory), cd_offset)
    data[:] = data[:cd_offset] + directory + tail


def main(out):
    os.makedirs(out, exist_ok=True)
    p = lambda name: os.path.join(out, name)
    for tag, name in [
        ("parent", "../evil.txt"),
        ("absolute", "/abs_h5_evil.txt"),
        ("backslash", "..\\x"),
        ("drive", "C:/drive.txt"),
        ("nested", "a/../../up.txt"),
    ]:
        # A harmless entry first shows that the bad one fails the whole call.
        write(p("evil_%s.zip" % tag), [("ok.txt", b"fine"), (name, b"evil")])
    write(p("folder_entries.zip"), [("word/", b""), ("word/document.xml", b"<w:document/>")])
    write(p("bomb.zip"), [("zeros.bin", bytes(64 << 20))])
    write(p("many.zip"), [("f%02d.txt" % i, b"x") for i in range(20)])
    write(p("utf8_name.zip"), [("\u041f\u0440\u0438\u0432\u0435\u0442.txt", b"utf8")])
    write(p("cp437_name.zip"), [("caf#.txt", b"cp437")], zipfile.ZIP_STORED)
    patch(p("cp437_name.zip"), lambda d: replace_name_byte(d, b"caf#.txt", b"caf\x82.txt"))
    write(p("bad_crc.zip"), [("data.txt", b"some text that is checked")])
    patch(p("bad_crc.zip"), lambda d: set_crc(d, 0x12345678))
    write(p("size_too_small.zip"), [("data.txt", b"a" * 1000)])
    patch(p("size_too_small.zip"), lambda d: set_uncompressed_size(d, 10))
    write(p("size_too_large.zip"), [("data.txt", b"a" * 1000)])
    patch(p("size_too_large.zip"), lambda d: set_uncompressed_size(d, 5000))
    write(p("overlap.zip"), [("f00.bin", bytes(4 << 20))])
    patch(p("overlap.zip"), lambda d: share_one_stream(d, 20))
    write(p("many_zeros.zip"), [("z%02d.bin" % i, bytes(1 << 20)) for i in range(10)])


if __name__ == "__main__":
    main(sys.argv[1])
