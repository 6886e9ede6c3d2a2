#!/usr/bin/python3
"""LibreOffice as the oracle of a package round trip.

Usage: parts_oracle.py WORK_FOLDER ORIGINAL.docx WRITTEN.docx [ORIGINAL WRITTEN ...]

Converts every file with LibreOffice (one process per target format, a
private profile, a timeout) to plain text (which carries the list labels) and
to flat ODF, then requires for each pair: both conversions exist and are not
empty (the written package opens); the same text export; the same paragraph
texts in the body, the notes, the comments and the headers and footers; the
same style and list-style names. Prints each difference and exits 1 when
there is one.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
STYLE = "{urn:oasis:names:tc:opendocument:xmlns:style:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


def convert(work, target, files):
    out = os.path.join(work, target.split(":")[0])
    os.makedirs(out, exist_ok=True)
    profile = "file://" + os.path.join(work, "profile-" + target.split(":")[0])
    subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", target,
                    "--outdir", out] + files, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300,
                   check=False)
    return out


def converted(folder, source, extension):
    path = os.path.join(folder, os.path.splitext(os.path.basename(source))[0] + "." + extension)
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        return None
    return path


def paragraph_texts(root):
    texts = []
    for element in root.iter():
        if element.tag in (TEXT + "p", TEXT + "h"):
            texts.append("".join(element.itertext()))
    return texts


def style_names(root):
    names = set()
    for element in root.iter():
        if element.tag in (STYLE + "style", TEXT + "list-style") and element.get(STYLE + "name"):
            if element.get(STYLE + "family") != "graphic":
                names.add(element.get(STYLE + "display-name") or element.get(STYLE + "name"))
    return names


def automatic_free(root):
    # Automatic styles get generated names: compare only the named ones.
    for automatic in root.iter(OFFICE + "automatic-styles"):
        automatic.clear()
    return root


def main():
    work = sys.argv[1]
    pairs = list(zip(sys.argv[2::2], sys.argv[3::2]))
    files = [path for pair in pairs for path in pair]
    txt = convert(work, "txt:Text (encoded):UTF8", files)
    fodt = convert(work, "fodt", files)
    failures = 0
    for original, written in pairs:
        name = os.path.basename(original)
        results = {}
        for source in (original, written):
            text_path = converted(txt, source, "txt")
            flat_path = converted(fodt, source, "fodt")
            if text_path is None or flat_path is None:
                print(f"{name}: LibreOffice could not open {source}")
                failures += 1
                break
            root = automatic_free(ET.parse(flat_path).getroot())
            results[source] = (open(text_path, encoding="utf-8").read(), paragraph_texts(root), style_names(root))
        if len(results) != 2:
            continue
        (text_a, paragraphs_a, styles_a), (text_b, paragraphs_b, styles_b) = results[original], results[written]
        if text_a != text_b:
            print(f"{name}: text export differs:\n--- original\n{text_a}\n--- written\n{text_b}")
            failures += 1
        if paragraphs_a != paragraphs_b:
            print(f"{name}: paragraph texts differ:\n{paragraphs_a}\n{paragraphs_b}")
            failures += 1
        if styles_a != styles_b:
            print(f"{name}: style names differ: only original {sorted(styles_a - styles_b)}, "
                  f"only written {sorted(styles_b - styles_a)}")
            failures += 1
    print(f"parts oracle: {len(pairs)} pairs compared, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
