#!/usr/bin/env python3
"""Checks the widgets' Qt Linguist catalogues: every text in use is translated (none left
unfinished or empty), and every translation keeps exactly the arguments (%1, %2, ...) of its
source, so that QString::arg fills in the same values in every language.
   check_catalogues.py <folder of kalendo_*.ts> <language>..."""
import re
import sys
import xml.etree.ElementTree as ET

folder, languages = sys.argv[1], sys.argv[2:]
faults = []
for language in languages:
    path = f"{folder}/kalendo_{language}.ts"
    root = ET.parse(path).getroot()
    if root.get("language") != language:
        faults.append(f"{path}: says it is the catalogue of '{root.get('language')}'")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            where = f"{path}: {name}: '{source}'"
            if kind == "unfinished" or not (translation.text or "").strip():
                faults.append(f"{where} is not translated")
                continue
            wanted = sorted(re.findall(r"%\d+", source))
            found = sorted(re.findall(r"%\d+", translation.text))
            if wanted != found:
                faults.append(f"{where} has the arguments {found} in '{translation.text}', its source {wanted}")
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
