#!/usr/bin/python3
"""Writes the two large spreadsheets of the cell-memory benchmark with
python3-xlsxwriter (constant-memory mode): wide.xlsx, 50,000 rows by 10
columns of numbers, strings and formulas, and million.xlsx, 1,000,000 cells
(20,000 rows by 50 columns of numbers).
    sheet_make_big.py OUTPUT_FOLDER"""
import os
import sys

import xlsxwriter


def wide(path):
    wb = xlsxwriter.Workbook(path, {"constant_memory": True})
    ws = wb.add_worksheet("Wide")
    for row in range(50000):
        for col in range(10):
            if col == 9:
                ws.write_formula(row, col, "=A%d+B%d" % (row + 1, row + 1), None, row)
            elif col % 3 == 2:
                ws.write_string(row, col, "text %d" % (row % 500))
            else:
                ws.write_number(row, col, row * 10 + col + 0.5)
    wb.close()


def million(path):
    wb = xlsxwriter.Workbook(path, {"constant_memory": True})
    ws = wb.add_worksheet("Million")
    for row in range(20000):
        for col in range(50):
            ws.write_number(row, col, row * 50 + col)
    wb.close()


if __name__ == "__main__":
    os.makedirs(sys.argv[1], exist_ok=True)
    wide(os.path.join(sys.argv[1], "wide.xlsx"))
    million(os.path.join(sys.argv[1], "million.xlsx"))
