#!/usr/bin/env python3
"""Turns the C++ blocks of Markdown files into sources that build against an installed Kalendo.

    extract.py --headers <installed include root> --out <directory> [--without-calendar] FILE.md...

The paths of the Markdown files are given relative to the working directory, and compiler
messages and failed checks name them with their lines. A fence may be indented (inside a list
item); its indentation is stripped. Only the first word of a fence's info string is shown as the
language, so the words after "cpp" say what the block is:

  ```cpp                     statements, the body of a function of its own that the doc's program
                             runs, in the doc's order; a line "expression  // → result" without a
                             trailing ";" checks that the expression's value, described as
                             DocCheck.h describes it, is `result`
  ```cpp                     holding "int main(": a whole program, built and run as it stands
  ```cpp definitions         namespace-scope code, placed before the doc's functions
  ```cpp declarations        declarations as a public header has them: each (split at ";", without
                             "namespace X {" and "}") must be in an installed header as written
  ```cpp with T* a, U& b     the body of a function of those parameters, compiled and never run

The #include lines of every block go to the top of the doc's source. Blocks of other languages
are left alone. For every doc it writes <stem>.cpp, and for every whole program <stem>_<line>.cpp,
and lists them in examples.cmake as kalendo_doc_example(<stem> <doc> <component> run|compile), where
<component> is "calendar" for a source that includes Qt or the calendar component's headers and
"dates" otherwise. A block that breaks these rules, or a declaration that is in no installed
header, is reported with its file and line, and nothing is listed.
"""

import argparse
import json
import pathlib
import re
import sys

FENCE = re.compile(r"^(\s*)```\s*(\S*)\s*(.*?)\s*$")
INCLUDE = re.compile(r"^\s*#\s*include\b")
CALENDAR_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q\w*|kalendo/calendar/.*|kalendo/CalendarWidget\.h|kalendo/DateEdit\.h)>")
CHECK = re.compile(r"^(\s*)(\S.*?)\s*//\s*→\s*(.*?)\s*$")
WEEK_DATE_CALL = re.compile(r"^(?:kalendo::)?ToWeekDate\((.*)\)$")
WRAPPER = re.compile(r"^\s*(namespace\s+[\w:]+\s*\{|\})\s*(//.*)?$")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


class DocError(Exception):
    def __init__(self, doc, line, message):
        super().__init__(f"{doc}:{line}: error: {message}")


class Block:
    def __init__(self, doc, fence_line, kind, parameters, lines):
        self.doc = doc
        self.fence_line = fence_line  # the line of the opening fence; the code starts on the next
        self.kind = kind
        self.parameters = parameters
        self.lines = lines


def read_blocks(doc):
    """The cpp blocks of a Markdown file."""
    blocks = []
    lines = pathlib.Path(doc).read_text(encoding="utf-8").splitlines()
    number = 0
    while number < len(lines):
        opening = FENCE.match(lines[number])
        number += 1
        if not opening:
            continue
        indent, language, rest = len(opening.group(1)), opening.group(2), opening.group(3)
        fence_line = number
        body = []
        while number < len(lines) and not re.fullmatch(r"\s*```\s*", lines[number]):
            line = lines[number]
            body.append(line[min(indent, len(line) - len(line.lstrip(" "))):])
            number += 1
        if number == len(lines):
            raise DocError(doc, fence_line, "this code block is never closed")
        number += 1
        if language != "cpp":
            continue
        if rest in ("", "definitions", "declarations"):
            kind, parameters = rest or "statements", ""
        elif rest.startswith("with "):
            kind, parameters = "with", rest[len("with "):]
        else:
            raise DocError(doc, fence_line, f'"cpp {rest}" is no kind of block: write "cpp", "cpp definitions", '
                                            '"cpp declarations" or "cpp with <parameters>"')
        if kind == "statements" and any("int main(" in line for line in body):
            kind = "program"
        blocks.append(Block(doc, fence_line, kind, parameters, body))
    return blocks


def literal(text):
    return json.dumps(text, ensure_ascii=False)


def top_level_arguments(text):
    """The arguments of a call's argument list, split at the commas outside brackets; None when
    the brackets do not balance (the text is then no single call's arguments)."""
    arguments, depth, start = [], 0, 0
    for index, char in enumerate(text):
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth < 0:
                return None
        elif char == "," and depth == 0:
            arguments.append(text[start:index].strip())
            start = index + 1
    return arguments + [text[start:].strip()] if depth == 0 else None


def check_call(block, number, expression, expected):
    """The C++ line that checks `expression` against `expected`."""
    described = f"doccheck::Describe({expression})"
    # A week date's text counts the day in its rule's week, so the rule comes from the call.
    call = WEEK_DATE_CALL.match(expression)
    arguments = top_level_arguments(call.group(1)) if call else None
    if arguments and len(arguments) == 2:
        described = f"doccheck::Describe({expression}, {arguments[1]})"
    return (f"doccheck::Check({literal(block.doc)}, {number}, {literal(expression)}, {literal(expected)}, "
            f"[&] {{ return {described}; }});")


def body_lines(block):
    """The block's lines as they are compiled: includes left out (they are hoisted), checks turned
    into calls; one line for each line of the doc, so that #line keeps the numbers."""
    out = []
    for offset, line in enumerate(block.lines):
        number = block.fence_line + 1 + offset
        check = CHECK.match(line)
        if INCLUDE.match(line):
            out.append("")
        elif check and not check.group(2).startswith("//"):
            indent, expression, expected = check.groups()
            if expression.endswith(";"):
                raise DocError(block.doc, number, 'a result after a statement is not checked: drop the ";" to '
                                                  'check the expression, or write the comment without "→"')
            if block.kind != "statements":
                raise DocError(block.doc, number, f'a "cpp {block.kind}" block is never run, so its "→" results '
                                                  'are not checked: make it a plain "cpp" block')
            out.append(indent + check_call(block, number, expression, expected))
        else:
            out.append(line)
    return out


def normalised(text):
    """C++ text with its comments dropped and blanks kept only between two words."""
    text = re.sub(r"\s+", " ", COMMENT.sub(" ", text))
    return re.sub(r" ?([^\w ]) ?", r"\1", text).strip()


def check_declarations(block, headers):
    """Every declaration of a declarations block, as written, in one of the installed headers."""
    pieces, current, start = [], [], None
    for offset, line in enumerate(block.lines):
        if INCLUDE.match(line) or WRAPPER.match(line):
            continue
        for segment in re.split(r"(?<=;)", COMMENT.sub("", line)):
            if start is None and segment.strip():
                start = block.fence_line + 1 + offset
            current.append(segment)
            if segment.endswith(";"):
                pieces.append((start, " ".join(current)))
                current, start = [], None
    if start is not None:
        raise DocError(block.doc, start, 'a declaration must end with ";"')
    for number, declaration in pieces:
        wanted = re.compile(r"(?<!\w)" + re.escape(normalised(declaration)))
        if not any(wanted.search(text) for text in headers):
            raise DocError(block.doc, number, "no installed header declares this as written (a renamed parameter, "
                                              "another default, or a header that is not installed?):\n    "
                           + re.sub(r"\s+", " ", declaration).strip())


class Source:
    """A generated source whose lines say which doc line they come from."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.in_doc = False

    def own(self, *lines):
        if self.in_doc:
            self.lines.append(f"#line {len(self.lines) + 2} {literal(str(self.path))}")
            self.in_doc = False
        self.lines.extend(lines)

    def doc(self, doc, number, lines):
        self.lines.append(f"#line {number} {literal(doc)}")
        self.lines.extend(lines)
        self.in_doc = True

    def write(self):
        text = "\n".join(self.lines) + "\n"
        # Unchanged sources keep their time, so that configuring again rebuilds only what changed.
        if not self.path.exists() or self.path.read_text(encoding="utf-8") != text:
            self.path.write_text(text, encoding="utf-8")


def component(lines):
    return "calendar" if any(CALENDAR_INCLUDE.match(line) for line in lines) else "dates"


def stem(doc):
    return re.sub(r"\W", "_", str(pathlib.PurePath(doc).with_suffix("")))


def doc_sources(doc, blocks, out, headers, calendar):
    """The sources of one doc: its whole programs, and one for all its other blocks. Yields
    (stem, component, run or compile). Without the calendar component (`calendar` false) the
    declarations of a doc that needs it are not looked for: it is not built."""
    header = f"// Written by examples/docs/extract.py from {doc}; change the doc, not this file."
    rest = [block for block in blocks if block.kind != "program"]
    for block in blocks:
        if block.kind == "program":
            source = Source(out / f"{stem(doc)}_{block.fence_line}.cpp")
            source.own(header)
            source.doc(doc, block.fence_line + 1, block.lines)
            source.write()
            yield source.path.stem, component(block.lines), "run"
    if not rest:
        return
    source = Source(out / f"{stem(doc)}.cpp")
    source.own(header)
    includes = []
    for block in rest:
        for offset, line in enumerate(block.lines):
            if INCLUDE.match(line):
                source.doc(doc, block.fence_line + 1 + offset, [line.strip()])
                includes.append(line)
    if calendar or component(includes) != "calendar":
        for block in rest:
            if block.kind == "declarations":
                check_declarations(block, headers)
    source.own('#include "DocCheck.h"')
    for block in rest:
        if block.kind == "definitions":
            source.doc(doc, block.fence_line + 1, body_lines(block))
    runs = []
    for block in rest:
        name = f"Example{block.fence_line}"
        if block.kind == "statements":
            source.own(f"static void {name}() {{")
            runs.append(f"        {{{literal(doc)}, {block.fence_line}, {name}}},")
        elif block.kind == "with":
            source.own("// Compiled, never run.")
            source.doc(doc, block.fence_line, [f"[[maybe_unused]] static void {name}({block.parameters}) {{"])
        else:
            continue
        source.doc(doc, block.fence_line + 1, body_lines(block))
        source.own("}")
    if runs:
        source.own("int main() {", "    return doccheck::RunAll({", *runs, "    });", "}")
    source.write()
    yield source.path.stem, component(includes), "run" if runs else "compile"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--headers", required=True, type=pathlib.Path,
                        help="the installed include root, which holds kalendo/")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--without-calendar", action="store_true",
                        help="the calendar component is not installed")
    parser.add_argument("docs", nargs="+")
    args = parser.parse_args()

    headers = [normalised(path.read_text(encoding="utf-8")) for path in (args.headers / "kalendo").rglob("*.h")]
    if not headers:
        sys.exit(f"extract.py: error: no headers under {args.headers / 'kalendo'}")
    args.out.mkdir(parents=True, exist_ok=True)
    listed, errors = [], []
    for doc in args.docs:
        try:
            sources = doc_sources(doc, read_blocks(doc), args.out, headers, not args.without_calendar)
            listed.extend((doc, *source) for source in sources)
        except DocError as error:
            errors.append(str(error))
    if errors:
        sys.exit("\n".join(errors))
    lines = ["# Written by examples/docs/extract.py: the sources of the docs' examples."]
    lines += [f"kalendo_doc_example({name} {doc} {needs} {how})" for doc, name, needs, how in listed]
    (args.out / "examples.cmake").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
