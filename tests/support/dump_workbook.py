#!/usr/bin/env python3
"""Reads a workbook (.xlsx) with openpyxl, a reader independent of the program, and
prints what the tests check, one fact a line, fields separated by tabs; texts are
escaped (backslash, tab, newline, carriage return as \\\\, \\t, \\n, \\r):

  sheet   <name>                                       each worksheet, in order
  xmldim  <sheet> <the <dimension ref> the file states>
  frozen  <sheet> <top-left cell of the unfrozen pane, or "-">
  width   <sheet> <column letter> <width>
  cell    <sheet> <row> <column> <data type> <style id> <bold 0/1> <fill rgb> <border> <value>
  xmlcell <sheet> <reference> <t attribute> <s attribute> <formula 0/1> <cached value 0/1> <preserve 0/1>
                                                      every <c> of the sheet's XML, in file order
  entry   <name> <sha256 of the uncompressed data>     every zip entry, in archive order

The xmlcell lines come from the sheet's XML itself (zipfile and ElementTree), so the
order of rows and cells and the attributes can be checked as they are in the file.
"""
import hashlib
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PKG = "{http://schemas.openxmlformats.org/package/2006/relationships}"
XML_SPACE = "{http://www.w3.org/XML/1998/namespace}space"


def esc(text):
    if text is None:
        return ""
    text = str(text)
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def line(*fields):
    sys.stdout.write("\t".join(esc(f) for f in fields) + "\n")


def sheet_parts(archive):
    """The part of each sheet, by name, from workbook.xml and its relationships."""
    rels = ET.fromstring(archive.read("xl/_rels/workbook.xml.rels"))
    targets = {r.get("Id"): r.get("Target") for r in rels.iter(PKG + "Relationship")}
    book = ET.fromstring(archive.read("xl/workbook.xml"))
    parts = {}
    for sheet in book.iter(MAIN + "sheet"):
        target = targets[sheet.get(REL + "id")]
        parts[sheet.get("name")] = target.lstrip("/") if target.startswith("/") else posixpath.normpath("xl/" + target)
    return parts


def main(path):
    workbook = openpyxl.load_workbook(path)
    for ws in workbook.worksheets:
        line("sheet", ws.title)
        line("frozen", ws.title, ws.freeze_panes or "-")
        for letter, dimension in sorted(ws.column_dimensions.items()):
            if dimension.width:
                line("width", ws.title, letter, "%g" % dimension.width)
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is None and not cell.has_style:
                    continue
                fill = cell.fill.fgColor.rgb if cell.fill and cell.fill.fill_type == "solid" else ""
                border = cell.border.left.style if cell.border and cell.border.left else ""
                line("cell", ws.title, cell.row, cell.column, cell.data_type, cell.style_id,
                     int(bool(cell.font and cell.font.b)), fill, border or "", cell.value)
    with zipfile.ZipFile(path) as archive:
        parts = sheet_parts(archive)
        for name, part in parts.items():
            root = ET.fromstring(archive.read(part))
            dimension = root.find(MAIN + "dimension")
            line("xmldim", name, dimension.get("ref") if dimension is not None else "")
            for c in root.iter(MAIN + "c"):
                t = c.find(MAIN + "is/" + MAIN + "t")
                preserve = t is not None and t.get(XML_SPACE) == "preserve"
                line("xmlcell", name, c.get("r", ""), c.get("t", ""), c.get("s", ""),
                     int(c.find(MAIN + "f") is not None), int(c.find(MAIN + "v") is not None), int(preserve))
        for info in archive.infolist():
            line("entry", info.filename, hashlib.sha256(archive.read(info.filename)).hexdigest())


if __name__ == "__main__":
    main(sys.argv[1])
