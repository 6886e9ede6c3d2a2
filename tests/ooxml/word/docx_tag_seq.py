#!/usr/bin/python3
"""Prints the child order (_tag_seq) of python-docx's element classes, one
class a line: "CT_PPr w:pStyle w:keepNext ...". The tuples are read from the
module sources (the classes delete them once defined), so the order comes from
Debian's python3-docx, not from the code under test. Exits 1 when python3-docx
is missing or a class has no tuple."""
import ast
import importlib.util
import sys

MODULES = ["docx.oxml.text.parfmt", "docx.oxml.text.font", "docx.oxml.table", "docx.oxml.section",
           "docx.oxml.styles", "docx.oxml.settings"]
WANTED = {"CT_PPr", "CT_RPr", "CT_TblPr", "CT_TrPr", "CT_TcPr", "CT_SectPr", "CT_Style", "CT_Styles",
          "CT_Settings"}


def main():
    found = {}
    for module in MODULES:
        spec = importlib.util.find_spec(module)
        if spec is None or spec.origin is None:
            print("python3-docx module %s not found" % module, file=sys.stderr)
            return 1
        with open(spec.origin, encoding="utf-8") as source:
            tree = ast.parse(source.read())
        for node in tree.body:
            if not isinstance(node, ast.ClassDef) or node.name not in WANTED:
                continue
            for statement in node.body:
                if isinstance(statement, ast.Assign) and any(
                        isinstance(target, ast.Name) and target.id == "_tag_seq" for target in statement.targets):
                    found[node.name] = ast.literal_eval(statement.value)
    missing = WANTED - set(found)
    if missing:
        print("no _tag_seq for " + " ".join(sorted(missing)), file=sys.stderr)
        return 1
    for name in sorted(found):
        print(" ".join([name] + list(found[name])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
