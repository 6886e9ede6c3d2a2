#!/usr/bin/python3
"""Prints every relationship of an XLSX reachable from its root relationships,
one sorted line each, read directly from the zip and its .rels parts,
independently of dorvex:
    rel <TAB> source part <TAB> id <TAB> type <TAB> target part
    rel <TAB> source part <TAB> id <TAB> type <TAB> external <TAB> target as written
A target that resolves to no file of the package is left out.
    dump_xlsx.py package.xlsx"""
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def rels_name(part):
    folder, name = posixpath.split(part)
    return posixpath.join(folder, "_rels", name + ".rels")


def main(path):
    lines = set()
    with zipfile.ZipFile(path) as package:
        names = set(package.namelist())
        seen = set()
        todo = [""]
        while todo:
            part = todo.pop()
            if part in seen:
                continue
            seen.add(part)
            rels = "_rels/.rels" if part == "" else rels_name(part)
            if rels not in names:
                continue
            for rel in ET.fromstring(package.read(rels)).findall(RELS + "Relationship"):
                rid, kind, target = rel.get("Id"), rel.get("Type"), rel.get("Target")
                if rel.get("TargetMode") == "External" or kind.endswith("/hyperlink"):
                    lines.add("rel\t%s\t%s\t%s\texternal\t%s" % (part, rid, kind, target))
                    continue
                if target.startswith("/"):
                    resolved = posixpath.normpath(target.lstrip("/"))
                else:
                    resolved = posixpath.normpath(posixpath.join(posixpath.dirname(part), target))
                if resolved not in names:
                    continue
                lines.add("rel\t%s\t%s\t%s\t%s" % (part, rid, kind, resolved))
                todo.append(resolved)
    sys.stdout.write("".join(line + "\n" for line in sorted(lines)))


if __name__ == "__main__":
    main(sys.argv[1])
