#!/usr/bin/python3
"""Reads a web page with Python's HTML parser and reports what a browser
would make of it, as JSON on standard output:

    check_page.py PAGE

doctype, charset, title, the elements used, every picture's attributes,
the text a reader sees (with the character references resolved) and the
nesting faults found: an end tag that closes nothing open, or an element
left open at the end.
"""
import json
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
# Elements whose end tag HTML lets a page leave out.
OPTIONAL_END = {"p", "li", "td", "th", "tr", "thead", "tbody", "option"}


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.doctype = None
        self.charset = None
        self.title = ""
        self.elements = set()
        self.images = []
        self.text = []
        self.faults = []
        self.open = []

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        self.elements.add(tag)
        if tag == "meta" and "charset" in attributes:
            self.charset = attributes["charset"]
        if tag == "img":
            self.images.append(attributes)
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        while self.open and self.open[-1] != tag and self.open[-1] in OPTIONAL_END:
            self.open.pop()
        if self.open and self.open[-1] == tag:
            self.open.pop()
        else:
            self.faults.append("end tag </%s> closes nothing open (open: %s)" % (tag, "/".join(self.open)))

    def handle_data(self, data):
        if self.open and self.open[-1] == "title":
            self.title += data
        elif data.strip():
            self.text.append(data.strip())


def main():
    with open(sys.argv[1], "rb") as page_file:
        raw = page_file.read()
    page = Page()
    page.feed(raw.decode("utf-8"))
    page.close()
    if page.open:
        page.faults.append("left open: " + "/".join(page.open))
    json.dump({
        "doctype": page.doctype,
        "charset": page.charset,
        "title": page.title,
        "elements": sorted(page.elements),
        "images": page.images,
        "text": page.text,
        "faults": page.faults,
    }, sys.stdout)


if __name__ == "__main__":
    main()
