#!/usr/bin/python3
"""Checks a written package: every XML part is well-formed, every internal
relationship target exists, and every part has a content type. Prints the
faults and exits 1 when there are any.
    check_package.py package.docx"""
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"


def main(path):
    faults = []
    with zipfile.ZipFile(path) as package:
        names = set(package.namelist())
        if "[Content_Types].xml" not in names:
            print("no [Content_Types].xml")
            return 1
        types = ET.fromstring(package.read("[Content_Types].xml"))
        defaults = {d.get("Extension").lower(): d.get("ContentType") for d in types.findall(TYPES + "Default")}
        overrides = {o.get("PartName").lower(): o.get("ContentType") for o in types.findall(TYPES + "Override")}
        for name in sorted(names):
            if name == "[Content_Types].xml":
                continue
            extension = name.rsplit(".", 1)[-1].lower() if "." in posixpath.basename(name) else ""
            kind = overrides.get("/" + name.lower()) or defaults.get(extension)
            if not kind:
                faults.append("no content type: " + name)
            if name.endswith((".xml", ".rels", ".vml")):
                try:
                    ET.fromstring(package.read(name))
                except ET.ParseError as error:
                    faults.append("not well-formed: %s (%s)" % (name, error))
                    continue
            if name.endswith(".rels"):
                folder = posixpath.dirname(posixpath.dirname(name))
                for rel in ET.fromstring(package.read(name)).findall(RELS + "Relationship"):
                    if rel.get("TargetMode") == "External":
                        continue
                    target = rel.get("Target")
                    if target.startswith("/"):
                        resolved = posixpath.normpath(target.lstrip("/"))
                    else:
                        resolved = posixpath.normpath(posixpath.join(folder, target))
                    if resolved not in names:
                        faults.append("missing target %s of %s in %s" % (target, rel.get("Id"), name))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
