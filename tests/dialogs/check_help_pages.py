#!/usr/bin/python3
"""Checks the help pages of a folder as a browser and the help window would
read them:

    check_help_pages.py FOLDER

Every page must be HTML5 in UTF-8 with a title and the shared style sheet
(named as text/css, which the help window needs to apply it),
carry no scripts, nest its elements properly and name each id once; every
link to a page of the folder must lead to a page and an id that exist; and
every page must be reachable from the contents page. Prints one line per
fault and exits with 1 when there is any.
"""
import os
import sys
from html.parser import HTMLParser
from urllib.parse import urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "controller"))
from check_page import Page  # noqa: E402  (the nesting rules of a browser)


class HelpPage(Page):
    def __init__(self):
        super().__init__()
        self.ids = []
        self.links = []
        self.stylesheets = []
        self.lang = None
        self.handlers = []

    def handle_starttag(self, tag, attrs):
        super().handle_starttag(tag, attrs)
        attributes = dict(attrs)
        if "id" in attributes:
            self.ids.append(attributes["id"])
        if tag == "a" and "href" in attributes:
            self.links.append(attributes["href"])
        if tag == "link" and attributes.get("rel") == "stylesheet":
            self.stylesheets.append((attributes.get("href"), attributes.get("type")))
        if tag == "html":
            self.lang = attributes.get("lang")
        self.handlers += [name for name in attributes if name.startswith("on")]


def read_page(path):
    page = HelpPage()
    with open(path, "rb") as page_file:
        page.feed(page_file.read().decode("utf-8"))
    page.close()
    return page


def page_faults(name, page):
    faults = ["%s: %s" % (name, fault) for fault in page.faults]
    if page.open:
        faults.append("%s: left open: %s" % (name, "/".join(page.open)))
    if (page.doctype or "").lower() != "doctype html":
        faults.append("%s: doctype is %r, not html" % (name, page.doctype))
    if (page.charset or "").lower() != "utf-8":
        faults.append("%s: charset is %r, not utf-8" % (name, page.charset))
    if not page.lang:
        faults.append("%s: no language on <html>" % name)
    if not page.title.strip():
        faults.append("%s: no title" % name)
    # The help window applies a style sheet only when its type is named.
    if page.stylesheets != [("style.css", "text/css")]:
        faults.append("%s: style sheets %r instead of style.css as text/css" % (name, page.stylesheets))
    if "script" in page.elements or page.handlers:
        faults.append("%s: scripts" % name)
    if "top" not in page.ids:
        faults.append("%s: no heading with the id top" % name)
    for duplicate in sorted({i for i in page.ids if page.ids.count(i) > 1}):
        faults.append("%s: id %s used more than once" % (name, duplicate))
    return faults


def local_target(name, href):
    """The page and id a link leads to, or None for a link out of the help."""
    parts = urlsplit(href)
    if parts.scheme or parts.netloc:
        return None
    return (parts.path or name, parts.fragment)


def link_faults(pages):
    faults = []
    for name, page in sorted(pages.items()):
        for href in page.links:
            target = local_target(name, href)
            if target is None:
                continue
            target_page, anchor = target
            if target_page not in pages:
                faults.append("%s: link %s leads to no page" % (name, href))
            elif anchor and anchor not in pages[target_page].ids:
                faults.append("%s: link %s leads to no id on %s" % (name, href, target_page))
    return faults


def unreachable(pages, start="contents.html"):
    seen = set()
    waiting = [start]
    while waiting:
        name = waiting.pop()
        if name in seen or name not in pages:
            continue
        seen.add(name)
        for href in pages[name].links:
            target = local_target(name, href)
            if target is not None:
                waiting.append(target[0])
    return sorted(set(pages) - seen)


def main():
    folder = sys.argv[1]
    names = sorted(n for n in os.listdir(folder) if n.endswith(".html"))
    pages = {name: read_page(os.path.join(folder, name)) for name in names}
    faults = []
    for name, page in pages.items():
        faults += page_faults(name, page)
    faults += link_faults(pages)
    if "contents.html" not in pages or "index.html" not in pages:
        faults.append("the contents page or the keyword index is missing")
    faults += ["%s: not reachable from the contents" % name for name in unreachable(pages)]
    if not os.path.isfile(os.path.join(folder, "style.css")):
        faults.append("style.css is missing")
    for fault in faults:
        print(fault)
    print("%d pages, %d faults" % (len(pages), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
