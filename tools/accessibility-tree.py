"""What a screen reader sees of Quorvane on the AT-SPI bus.

tree: prints the accessible tree (role, name, description; tables by size).
listen SECONDS: prints the description changes announced meanwhile.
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


def show(node, depth=0):
    line = "  " * depth + f"[{node.getRoleName()}] \"{node.name}\""
    if node.description:
        line += f" — {node.description}"
    if node.getRoleName() == "table":
        table = node.queryTable()
        print(line + f" ({table.nRows} × {table.nColumns} cells)")
        return
    print(line)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            show(child, depth + 1)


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
else:
    listen(int(sys.argv[2]))
