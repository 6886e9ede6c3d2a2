#!/usr/bin/python3
"""Prints the parts of a DOCX reachable from its root relationships, as the
package tests compare them: one line per relationship and one per part,
sorted. Reads the zip and the .rels files directly, independently of dorvex.
    dump_package.py package.docx"""
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
CORE_DC = "{http://purl.org/dc/elements/1.1/}"


def rels_name(part):
    folder, name = posixpath.split(part)
    return posixpath.join(folder, "_rels", name + ".rels")


def main(path):
    lines = []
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
            root = ET.fromstring(package.read(rels))
            for rel in root.findall(RELS + "Relationship"):
                rid, kind, target = rel.get("Id"), rel.get("Type"), rel.get("Target")
                if rel.get("TargetMode") == "External" or kind.endswith("/hyperlink"):
                    lines.append("rel\t%s\t%s\t%s\texternal\t%s" % (part, rid, kind, target))
                    continue
                if target.startswith("/"):
                    resolved = posixpath.normpath(target.lstrip("/"))
                else:
                    resolved = posixpath.normpath(posixpath.join(posixpath.dirname(part), target))
                if resolved not in names:
                    continue
                lines.append("rel\t%s\t%s\t%s\t%s" % (part, rid, kind, resolved))
                lines.append("part\t%s\t%d" % (resolved, package.getinfo(resolved).file_size))
                todo.append(resolved)
        if "docProps/core.xml" in names:
            title = ET.fromstring(package.read("docProps/core.xml")).find(CORE_DC + "title")
            if title is not None:
                lines.append("title\t%s" % (title.text or ""))
    for line in sorted(set(lines)):
        print(line)


if __name__ == "__main__":
    main(sys.argv[1])
