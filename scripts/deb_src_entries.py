#!/usr/bin/env python3
"""Prints deb-src entries (deb822) for the Debian archives the apt sources already use: the same
URIs, suites, components and keyring as their deb entries. Used by `scripts/setup --web`."""
import glob
import re

SOURCES = "/etc/apt/sources.list"
PARTS = "/etc/apt/sources.list.d"


def deb822_stanzas(text):
    """Stanzas of a .sources file as dicts of field name (lower case) to value."""
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0].isspace() and name:
                fields[name] += " " + line.strip()
                continue
            name, _, value = line.partition(":")
            name = name.strip().lower()
            fields[name] = value.strip()
        if fields:
            yield fields


def one_line_entries(text):
    """The deb lines of a sources.list, as the same dicts."""
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) < 3 or words[0] != "deb":
            continue
        options = {}
        if words[1].startswith("["):
            option_words = []
            while words and not words[1].endswith("]"):
                option_words.append(words.pop(1))
            option_words.append(words.pop(1))
            for option in " ".join(option_words).strip("[]").split():
                key, _, value = option.partition("=")
                options[key.lower()] = value
        entry = {"types": "deb", "uris": words[1], "suites": words[2],
                 "components": " ".join(words[3:])}
        if "signed-by" in options:
            entry["signed-by"] = options["signed-by"]
        yield entry


def debian_entries():
    found = []
    for path in sorted(glob.glob(PARTS + "/*.sources")):
        with open(path, encoding="utf-8") as f:
            found.extend(deb822_stanzas(f.read()))
    try:
        with open(SOURCES, encoding="utf-8") as f:
            found.extend(one_line_entries(f.read()))
    except FileNotFoundError:
        pass
    for entry in found:
        if entry.get("enabled", "yes").lower() == "no":
            continue
        if "deb" not in entry.get("types", "").split():
            continue
        if "/debian" not in entry.get("uris", ""):
            continue
        yield entry


def main():
    stanzas = []
    for entry in debian_entries():
        lines = ["Types: deb-src", "URIs: " + entry["uris"], "Suites: " + entry["suites"],
                 "Components: " + entry.get("components", "main")]
        if "signed-by" in entry:
            lines.append("Signed-By: " + entry["signed-by"])
        stanzas.append("\n".join(lines))
    print("\n\n".join(stanzas))


if __name__ == "__main__":
    main()
