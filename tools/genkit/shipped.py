"""Writes a generator's files into their folder, or with --check compares the shipped files with what
would be written and names each difference. Standard library only."""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def sync(files, folder, tool, run, check, stale=(), root=ROOT):
    """files: {path relative to folder ("/"-separated): text}. tool names the generator in messages
    ("tools/genart"), run is the command that rewrites the files. stale: paths relative to folder the tool
    owns but no longer writes; they are removed when writing and reported under check. Paths in messages
    are relative to root (the repository). Returns the exit status: 1 when check found a difference."""
    status = 0

    def shown(rel):
        return os.path.relpath(os.path.join(folder, rel), root)

    for rel in sorted(stale):
        if check:
            print(f"{shown(rel)} is not written by {tool} any more: run {run}")
            status = 1
        else:
            os.remove(os.path.join(folder, rel))
    for rel, text in sorted(files.items()):
        target = os.path.join(folder, rel)
        if check:
            try:
                with open(target, encoding="utf-8") as fh:
                    same = fh.read() == text
            except OSError:
                same = False
            if not same:
                print(f"{shown(rel)} differs from what {tool} writes: run {run}")
                status = 1
            continue
        os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    return status
