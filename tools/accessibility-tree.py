"""What a screen reader sees of Quorvane on the AT-SPI bus.

tree: prints the accessible tree (role, name, description; tables by size).
listen SECONDS: prints the description changes announced meanwhile.
results: prints the window "Результаты" with its table cell by cell, as a
screen reader reads it: each cell's column head and text.
"""
import sys

import pyatspi
from gi.repository import GLib


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quorvane":
            return app
    sys.exit("Quorvane is not on the accessibility bus")


def show(node, depth=0, cells=False):
    line = "  " * depth + f"[{node.getRoleName()}] \"{node.name}\""
    if node.description:
        line += f" — {node.description}"
    if node.getRoleName() == "table":
        table = node.queryTable()
        print(line + f" ({table.nRows} × {table.nColumns} cells)")
        if cells:
            heads = [table.getColumnDescription(col) for col in range(table.nColumns)]
            for row in range(table.nRows):
                texts = [f"{heads[col]}: {table.getAccessibleAt(row, col).name}" for col in range(table.nColumns)]
                print("  " * (depth + 1) + f"row {row + 1}: " + "; ".join(texts))
        return
    print(line)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            show(child, depth + 1, cells)


def results():
    app = application()
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == "Результаты":
            show(window, cells=True)
            return
    sys.exit("The window \"Результаты\" is not open")


def listen(seconds):
    def changed(event):
        print(f"event {event.type}: [{event.source.getRoleName()}] \"{event.source.name}\" — {event.source.description}")
        sys.stdout.flush()

    application()
    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-description")
    GLib.timeout_add_seconds(seconds, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()


if sys.argv[1] == "tree":
    show(application())
elif sys.argv[1] == "results":
    results()
else:
    listen(int(sys.argv[2]))
