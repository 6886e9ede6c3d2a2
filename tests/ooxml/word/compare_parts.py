#!/usr/bin/python3
"""Compares XML parts of two unpacked packages by what they mean.

Usage: compare_parts.py IN_FOLDER OUT_FOLDER PART...

Every element of a part in IN_FOLDER must be in the same part in OUT_FOLDER,
with the same namespace, local name and attributes, and the other way round
(element order is not compared; the mc:Ignorable list, which the
writer extends by the prefixes it declares, is not compared). On/off values are compared by meaning
("1", "on" and "true" are one value; an on/off element without w:val is on)
and hexadecimal values without regard to case. Prints each difference and
exits 1 when there is one.
"""
import collections
import sys
import xml.etree.ElementTree as ET

IGNORABLE = "{http://schemas.openxmlformats.org/markup-compatibility/2006}Ignorable"
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
TRUE = {"1", "on", "true", "True", "t"}
FALSE = {"0", "off", "false", "False", "f"}


def normal(value):
    if value in TRUE:
        return "true"
    if value in FALSE:
        return "false"
    return value.upper()


def keys(path):
    counter = collections.Counter()
    for element in ET.parse(path).getroot().iter():
        attributes = {name: normal(value) for name, value in element.attrib.items() if name != IGNORABLE}
        # An on/off element without a value is on.
        if attributes.get(W + "val") == "true" and len(attributes) == 1:
            attributes = {}
        counter[(element.tag, tuple(sorted(attributes.items())))] += 1
    return counter


def main():
    source, written = sys.argv[1], sys.argv[2]
    failed = False
    for part in sys.argv[3:]:
        before = keys(f"{source}/{part}")
        after = keys(f"{written}/{part}")
        for key in sorted(set(before) | set(after), key=str):
            if before[key] != after[key]:
                failed = True
                print(f"{part}: {key} {before[key]} -> {after[key]}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
