#!/usr/bin/python3
"""Checks that LibreOffice reads the DrawingML properties the model wrote as
it reads the source's.

Usage: drawing_reimport.py SOURCE.docx WRITTEN.xml WORK_DIR

WRITTEN.xml holds under its root, in document order, one element per
property subtree of word/document.xml (the topmost a:ln, a:effectLst,
a:scene3d, a:sp3d and fill elements, and pic:blipFill) as the model wrote
it. A copy of SOURCE.docx takes them in place of the source's; both are
converted to flat ODT, and every drawing object must have the same fill,
stroke, marker, shadow and glow attributes (with the gradients, hatches,
dashes and markers they name) in both.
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
PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture"
PROPERTIES = {(A, n) for n in ("ln", "effectLst", "effectDag", "scene3d", "sp3d", "noFill", "solidFill",
                               "gradFill", "blipFill", "pattFill", "grpFill")} | {(PIC, "blipFill")}
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
DRAW = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
# Graphic properties that carry fills, lines, shadows and glow.
KEPT = ("fill", "gradient", "opacity", "stroke", "marker", "shadow", "glow", "hatch", "repeat")
# Attributes that name a definition in office:styles, and its element.
NAMED = {"fill-gradient-name": "gradient", "fill-hatch-name": "hatch", "stroke-dash": "stroke-dash",
         "marker-start": "marker", "marker-end": "marker", "opacity-name": "opacity",
         "fill-image-name": "fill-image"}


def topmost(element, found):
    for child in element:
        if not isinstance(child.tag, str):
            continue
        name = etree.QName(child)
        if (name.namespace, name.localname) in PROPERTIES:
            found.append(child)
        else:
            topmost(child, found)
    return found


def substitute(source, written, target):
    with zipfile.ZipFile(source) as src:
        root = etree.fromstring(src.read("word/document.xml"))
        subtrees = topmost(root, [])
        replacements = [c for c in etree.parse(written).getroot() if isinstance(c.tag, str)]
        if len(subtrees) != len(replacements):
            raise SystemExit(f"{len(subtrees)} property subtrees in the part, {len(replacements)} written")
        for old, new in zip(subtrees, replacements):
            old.getparent().replace(old, copy.deepcopy(new))
        etree.cleanup_namespaces(root)
        with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as dst:
            for item in src.infolist():
                data = src.read(item.filename)
                if item.filename == "word/document.xml":
                    data = etree.tostring(root, xml_declaration=True, encoding="UTF-8", standalone=True)
                dst.writestr(item, data)
    return len(subtrees)


def local(attribute):
    return etree.QName(attribute).localname


def definition(styles, kind, name):
    for element in styles.iter("{%s}%s" % (DRAW, kind)):
        if element.get("{%s}name" % DRAW) == name:
            return tuple(sorted((local(k), v) for k, v in element.attrib.items()
                                if local(k) not in ("name", "display-name")))
    return ("missing",)


def drawing_properties(fodt):
    root = etree.parse(fodt).getroot()
    styles = {s.get("{%s}name" % STYLE): s for s in root.iter("{%s}style" % STYLE)}
    shapes = []
    for element in root.iter():
        if not isinstance(element.tag, str) or etree.QName(element).namespace != DRAW:
            continue
        style = styles.get(element.get("{%s}style-name" % DRAW))
        if style is None or style.get("{%s}family" % STYLE) != "graphic":
            continue
        props = style.find("{%s}graphic-properties" % STYLE)
        if props is None:
            continue
        kept = []
        for key, value in sorted(props.attrib.items()):
            name = local(key)
            if not any(word in name for word in KEPT):
                continue
            if name in NAMED:
                value = definition(root, NAMED[name], value)
            kept.append((name, value))
        shapes.append((etree.QName(element).localname, kept))
    return shapes


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    source, written, work = sys.argv[1:]
    if shutil.which("soffice") is None:
        print("SKIP: soffice is not installed")
        return 77
    os.makedirs(work, exist_ok=True)
    stem = os.path.splitext(os.path.basename(source))[0]
    result = os.path.join(work, stem + "-model.docx")
    count = substitute(source, written, result)
    profile = os.path.join(os.path.abspath(work), "profile")
    out = os.path.join(work, "fodt")
    subprocess.run(["timeout", "240", "soffice", "-env:UserInstallation=file://" + profile, "--headless",
                    "--convert-to", "fodt", "--outdir", out, source, result],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    want_file = os.path.join(out, stem + ".fodt")
    got_file = os.path.join(out, stem + "-model.fodt")
    for path in (want_file, got_file):
        if not os.path.exists(path) or os.path.getsize(path) == 0:
            print(f"LibreOffice made no flat ODT of {path}")
            return 1
    want, got = drawing_properties(want_file), drawing_properties(got_file)
    if not want:
        print("LibreOffice found no drawing object in the source")
        return 1
    if want != got:
        print(f"source:  {want}\nwritten: {got}")
        return 1
    print(f"{count} property subtrees, {len(want)} drawing objects alike")
    return 0


if __name__ == "__main__":
    sys.exit(main())
