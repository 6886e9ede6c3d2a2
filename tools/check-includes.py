#!/usr/bin/python3
"""Checks that every include follows the library graph.

Usage: check-includes.py LAYOUT [ROOT]

LAYOUT is the file cmake writes at configure time (<build>/dorvex-layout.txt):
every target in definition order with its files and the targets it links.
ROOT is the source tree (by default the one holding this script). Every C and
C++ file under src/, tests/, tools/, fuzz/ and bench/ (not tests/data/ or
fuzz/corpus/) is read; an include that names a file of the tree under src/, or
a system header listed in the layout, must belong to:
  - the file's own target, or a target it links, or one those publish
    (link PUBLIC), for sources and for headers of programs;
  - the library's own files or what it publishes, for a library's header,
    since everything that includes the header includes that too.
A library must link only libraries defined before it (the subsystem order),
publish only what its headers include, and link nothing it never includes;
nothing may link the transition umbrella (an interface library without files).

Prints one line per problem, FILE:LINE: what; exits 1 when there is any, 2
when the layout cannot be read.
"""

import os
import re
import sys

SCANNED = ("src", "tests", "tools", "fuzz", "bench")
SKIPPED = ("tests/data", "fuzz/corpus")
EXTENSIONS = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Layout:
    def __init__(self, path):
        self.kind = {}  # target -> cmake type
        self.rank = {}  # target -> definition order
        self.sources = {}  # target -> [relative path]
        self.deps = {}  # target -> {dep: "public" | "private"}
        self.system = []  # (prefix, imported target)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cols = line.split("\t")
                if cols[0] == "target" and len(cols) == 3:
                    self.kind[cols[1]] = cols[2]
                    self.rank[cols[1]] = len(self.rank)
                    self.sources.setdefault(cols[1], [])
                    self.deps.setdefault(cols[1], {})
                elif cols[0] == "source" and len(cols) == 3 and cols[1] in self.kind:
                    self.sources[cols[1]].append(os.path.normpath(cols[2]))
                elif cols[0] == "dep" and len(cols) == 4 and cols[1] in self.kind:
                    self.deps[cols[1]][cols[2]] = cols[3]
                elif cols[0] == "system" and len(cols) == 3:
                    self.system.append((cols[2], cols[1]))
                else:
                    raise ValueError("%s:%d: cannot read %r" % (path, number, line))

    def is_library(self, target):
        return self.kind.get(target, "").endswith("_LIBRARY")

    def is_umbrella(self, target):
        return self.kind.get(target) == "INTERFACE_LIBRARY" and not self.sources.get(target)

    def published(self, target, seen=None):
        """The target and, recursively, what it links PUBLIC."""
        seen = set() if seen is None else seen
        if target in seen:
            return seen
        seen.add(target)
        for dep, kind in self.deps.get(target, {}).items():
            if kind == "public" or self.kind.get(target) == "INTERFACE_LIBRARY":
                self.published(dep, seen)
        return seen

    def visible(self, target):
        """What a source of the target may include."""
        seen = {target}
        for dep in self.deps.get(target, {}):
            self.published(dep, seen)
        return seen


def owners(layout):
    """Maps every file of the tree that a target names, or that has a unique
    owner by its folder, to the targets it belongs to."""
    by_file = {}
    by_dir = {}
    for target, files in layout.sources.items():
        for path in files:
            by_file.setdefault(path, set()).add(target)
            by_dir.setdefault(os.path.dirname(path), set()).add(target)

    def owner(path):
        if path in by_file:
            return by_file[path], None
        stem = os.path.splitext(path)[0]
        for ext in (".cpp", ".c", ".cc"):
            if stem + ext in by_file:
                return by_file[stem + ext], None
        folder = os.path.dirname(path)
        while folder:
            found = by_dir.get(folder)
            if found:
                libraries = {t for t in found if layout.is_library(t)}
                if len(libraries) == 1:
                    return libraries, None
                if len(libraries) > 1:
                    return set(), "its folder holds %s: name it in one file list" % ", ".join(sorted(libraries))
                return found, None
            folder = os.path.dirname(folder)
        return set(), "belongs to no target"

    return owner


def tree_files(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            rel_folder = os.path.relpath(folder, root)
            dirs[:] = sorted(d for d in dirs if os.path.join(rel_folder, d) not in SKIPPED)
            for name in sorted(files):
                if name.endswith(EXTENSIONS):
                    yield os.path.normpath(os.path.join(rel_folder, name))


def resolve(root, including, quote, name):
    """The tree file an include names (relative to root), or None."""
    candidates = []
    if quote == '"':
        candidates.append(os.path.join(os.path.dirname(including), name))
    candidates.append(os.path.join("src", name))
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(layout, root):
    problems = []
    owner = owners(layout)
    used = {}  # library -> {dep: set of "header" / "source"}

    def describe(target):
        return target if layout.is_library(target) else "program " + target

    for path in tree_files(root):
        targets, why = owner(path)
        if why:
            if path.startswith("src" + os.sep):
                problems.append("%s: %s" % (path, why))
            continue
        is_header = not path.endswith((".c", ".cc", ".cpp"))
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
        except OSError as error:
            problems.append("%s: cannot read: %s" % (path, error))
            continue
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            included = resolve(root, path, quote, name)
            if included is not None:
                if not included.startswith("src" + os.sep):
                    continue
                wanted, why = owner(included)
                if why:
                    problems.append("%s:%d: includes %s, which %s" % (path, number, name, why))
                    continue
                wanted = {t for t in wanted if layout.is_library(t)}
                if not wanted:
                    problems.append("%s:%d: includes %s, which belongs to no library" % (path, number, name))
                    continue
            else:
                wanted = {t for prefix, t in layout.system if name == prefix or
                          (prefix.endswith("/") and name.startswith(prefix))}
                if not wanted:
                    continue
            for target in sorted(targets):
                library_header = is_header and layout.is_library(target)
                allowed = layout.published(target) if library_header else layout.visible(target)
                for dep in wanted:
                    if dep == target:
                        continue
                    used.setdefault(target, {}).setdefault(dep, set()).add("header" if is_header else "source")
                    if (layout.is_library(target) and layout.is_library(dep) and
                            layout.rank[dep] > layout.rank[target]):
                        problems.append("%s:%d: includes %s of %s, a higher subsystem than %s"
                                        % (path, number, name, dep, target))
                    elif dep in allowed:
                        continue
                    elif library_header and dep in layout.deps.get(target, {}):
                        problems.append("%s:%d: header includes %s of %s, which %s links privately;"
                                        " link it PUBLIC" % (path, number, name, dep, target))
                    else:
                        problems.append("%s:%d: includes %s of %s, which %s does not link"
                                        % (path, number, name, dep, describe(target)))

    for target in layout.kind:
        for dep, kind in sorted(layout.deps[target].items()):
            if layout.is_umbrella(dep):
                problems.append("%s links %s, a transition umbrella: link the libraries it uses"
                                % (target, dep))
                continue
            if not layout.is_library(target) or layout.kind[target] == "INTERFACE_LIBRARY":
                continue
            if layout.is_library(dep) and layout.rank[dep] > layout.rank[target]:
                problems.append("%s links %s, a higher subsystem defined after it" % (target, dep))
            # Only dependencies the layout can attribute to includes are
            # judged: project libraries and system libraries with prefixes.
            judged = layout.is_library(dep) or any(t == dep for _, t in layout.system)
            if not judged:
                continue
            how = used.get(target, {}).get(dep)
            if not how:
                problems.append("%s links %s but includes none of its headers" % (target, dep))
            elif kind == "public" and "header" not in how:
                problems.append("%s links %s PUBLIC but only its sources include it; link it PRIVATE"
                                % (target, dep))
    return problems


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    root = argv[2] if len(argv) == 3 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        layout = Layout(argv[1])
    except (OSError, ValueError) as error:
        sys.stderr.write("check-includes: %s\n" % error)
        return 2
    if not layout.kind:
        sys.stderr.write("check-includes: %s names no target\n" % argv[1])
        return 2
    problems = check(layout, root)
    for problem in problems:
        print(problem)
    if problems:
        print("check-includes: %d problem(s)" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
