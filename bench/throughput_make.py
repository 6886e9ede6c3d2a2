"""Inputs of bench/throughput.sh.

  throughput_make.py docx FIXTURE PAGES OUT.docx   prints the unpacked size of OUT
  throughput_make.py text MEGABYTES OUT.txt

A document repeats the body of FIXTURE until it holds PAGES pages of text (a
page taken as 3,000 characters of body text, about 500 words); the other parts
are copied. A text file holds lines of mixed scripts, tabs and markup
characters, about 60 bytes each, in UTF-8 with a byte-order mark.
"""
import re
import sys
import zipfile

PAGE = 3000


def text_chars(xml):
    return sum(len(t) for t in re.findall(r"<w:t(?:\s[^>]*)?>([^<]*)</w:t>", xml))


def make_docx(source, pages, path):
    with zipfile.ZipFile(source) as zin:
        xml = zin.read("word/document.xml").decode("utf-8")
        start = xml.index(">", xml.index("<w:body")) + 1
        end = xml.rfind("<w:sectPr")
        if end < start:
            end = xml.rindex("</w:body>")
        head, body, tail = xml[:start], xml[start:end], xml[end:]
        count = max(1, -(-pages * PAGE // max(1, text_chars(body))))
        data = (head + body * count + tail).encode("utf-8")
        unpacked = 0
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zout:
            for item in zin.infolist():
                content = data if item.filename == "word/document.xml" else zin.read(item)
                unpacked += len(content)
                zout.writestr(item, content)
    print(unpacked)


def make_text(megabytes, path):
    target = megabytes * 1024 * 1024
    words = ["plain", "Grüße", "Привет", "日本語", "tab\there", "<&>", "numbers 12345"]
    with open(path, "w", encoding="utf-8", newline="\r\n") as out:
        out.write("\ufeff")
        written, i = 0, 0
        while written < target:
            line = " ".join(words[(i + k) % len(words)] for k in range(6)) + f" {i}\n"
            out.write(line)
            written += len(line.encode("utf-8")) + 1
            i += 1


if __name__ == "__main__":
    if sys.argv[1] == "docx":
        make_docx(sys.argv[2], int(sys.argv[3]), sys.argv[4])
    else:
        make_text(int(sys.argv[2]), sys.argv[3])
