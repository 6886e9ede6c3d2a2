#!/usr/bin/python3
"""Checks that LibreOffice reads the geometry and text subtrees the model
wrote as it reads the source's.

Usage: geom_reimport.py SOURCE PART WRITTEN.xml WORK_DIR

WRITTEN.xml holds under its root, in document order, one element per
topmost geometry or text subtree of PART (spPr, a:xfrm, a:prstGeom,
a:custGeom, bodyPr, a:lstStyle, a:p) as the model wrote it. A copy of
SOURCE takes them in place of the source's; both are converted to flat
OpenDocument, and both must hold the same number of shapes, the same
geometry kind (draw:enhanced-geometry draw:type) for each and the same text.
Exit status: 0 same, 1 different, 77 when soffice or lxml is missing.
"""
import copy
import os
import shutil
import subprocess
import sys
import zipfile

try:
    from lxml import etree
except ImportError:
    print("SKIP: python3-lxml is not installed")
    sys.exit(77)

A = "http://schemas.openxmlformats.org/drawingml/2006/main"
WPS = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"
PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture"
SUBTREES = {(A, "spPr"), (WPS, "spPr"), (PIC, "spPr"), (A, "xfrm"), (A, "prstGeom"), (A, "custGeom"),
            (A, "bodyPr"), (WPS, "bodyPr"), (A, "lstStyle"), (A, "p")}
DRAW = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
SHAPES = ("custom-shape", "frame", "rect", "ellipse", "path", "polygon", "line")


def topmost(element, found):
    for child in element:
        if not isinstance(child.tag, str):
            continue
        name = etree.QName(child)
        if (name.namespace, name.localname) in SUBTREES:
            found.append(child)
        else:
            topmost(child, found)
    return found


def substitute(source, part, written, target):
    with zipfile.ZipFile(source) as src:
        root = etree.fromstring(src.read(part))
        subtrees = topmost(root, [])
        replacements = [c for c in etree.parse(written).getroot() if isinstance(c.tag, str)]
        if len(subtrees) != len(replacements):
            raise SystemExit(f"{len(subtrees)} subtrees in the part, {len(replacements)} written")
        for old, new in zip(subtrees, replacements):
            old.getparent().replace(old, copy.deepcopy(new))
        etree.cleanup_namespaces(root)
        with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as dst:
            for item in src.infolist():
                data = src.read(item.filename)
                if item.filename == part:
                    data = etree.tostring(root, xml_declaration=True, encoding="UTF-8", standalone=True)
                dst.writestr(item, data)


def convert(package, work):
    flat = "fodp" if package.endswith(".pptx") else "fodt"
    out = os.path.join(work, os.path.splitext(os.path.basename(package))[0] + "-out")
    os.makedirs(out, exist_ok=True)
    subprocess.run(["timeout", "180", "soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                    "--headless", "--convert-to", flat, "--outdir", out, package],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    result = os.path.join(out, os.path.splitext(os.path.basename(package))[0] + "." + flat)
    if not os.path.exists(result) or os.path.getsize(result) == 0:
        raise SystemExit(f"LibreOffice made nothing of {package}")
    return etree.parse(result).getroot()


def shapes(document):
    """(kind, geometry type, text) of every drawing object, in document order."""
    found = []
    for element in document.iter():
        if not isinstance(element.tag, str):
            continue
        name = etree.QName(element)
        if name.namespace != DRAW or name.localname not in SHAPES:
            continue
        geometry = element.find("{%s}enhanced-geometry" % DRAW)
        kind = geometry.get("{%s}type" % DRAW) if geometry is not None else None
        text = "|".join("".join(p.itertext()) for p in element.iter("{%s}p" % TEXT, "{%s}h" % TEXT))
        found.append((name.localname, kind, text))
    return found


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    source, part, written, work = sys.argv[1:]
    work = os.path.abspath(work)
    if shutil.which("soffice") is None:
        print("SKIP: soffice is not installed")
        return 77
    os.makedirs(work, exist_ok=True)
    target = os.path.join(work, "written-" + os.path.basename(source))
    substitute(source, part, written, target)
    expected = shapes(convert(source, work))
    actual = shapes(convert(target, work))
    if not expected:
        print("no drawing object in the source")
        return 1
    if expected != actual:
        print("source:  %s\nwritten: %s" % (expected, actual))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
