#!/usr/bin/env python3
"""The include graph of invoicing/, by module and by folder: a module is a
header with the sources that implement it (UnitN.cpp and UnitNParts.cpp beside
UnitN.h); a folder is a folder of invoicing/ (main.cpp counts with main/).
Prints the files that include main/Unit1.h and every include circle (a group of
two or more modules, or folders, that reach each other through #include "...");
-v adds the edges. Exits with 1 when there is a circle of either kind, so CI
keeps the layers: main/ on top, each feature folder over the folders it opens,
shared/ and core/ below all windows.

Usage: python3 scripts/include-graph.py [repository folder] [-v]"""
import os, re, sys
args = [a for a in sys.argv[1:] if not a.startswith('-')]
root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
inv = os.path.join(root, 'invoicing')
inc_re = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
files = {}
for d, _, fs in os.walk(inv):
    for f in fs:
        if f.endswith(('.h', '.cpp')):
            p = os.path.join(d, f)
            files[os.path.relpath(p, inv)] = inc_re.findall(open(p, encoding='utf-8').read())
# resolve include names to files under invoicing/ (feature/X.h or core's X.h)
def resolve(name, frm):
    cands = [name, os.path.join(os.path.dirname(frm), name), os.path.join('core', name)]
    for c in cands:
        c = os.path.normpath(c)
        if c in files: return c
    return None
def module(f):
    base, ext = os.path.splitext(f)
    if ext == '.h': return base
    if base + '.h' in files: return base
    # UnitNParts.cpp belongs to UnitN.h beside it (the longest such prefix)
    d = os.path.dirname(f)
    heads = [os.path.splitext(h)[0] for h in files if h.endswith('.h') and os.path.dirname(h) == d]
    pre = [h for h in heads if base.startswith(h)]
    if pre: return max(pre, key=len)
    for i in files[f]:
        r = resolve(i, f)
        if r and os.path.dirname(r) == d: return os.path.splitext(r)[0]
    return base
def folder(f):
    return f.split(os.sep)[0] if os.sep in f else 'main'
edges, fedges, fsamples = {}, {}, {}
unit1 = []
for f, incs in files.items():
    m, a = module(f), folder(f)
    edges.setdefault(m, set())
    fedges.setdefault(a, set())
    for i in incs:
        r = resolve(i, f)
        if r is None: continue
        if r == 'main/Unit1.h': unit1.append(f)
        t, b = os.path.splitext(r)[0], folder(r)
        if t != m: edges[m].add(t)
        if a != b:
            fedges[a].add(b)
            fsamples.setdefault((a, b), f + ' -> ' + r)
print('files including main/Unit1.h:', ' '.join(sorted(unit1)) or '(none)')
def circles(graph):
    """Tarjan: the strongly connected groups of two or more nodes."""
    idx, low, st, on, comps, n = {}, {}, [], set(), [], [0]
    def sc(v):
        idx[v] = low[v] = n[0]; n[0] += 1; st.append(v); on.add(v)
        for w in graph.get(v, ()):
            if w not in idx: sc(w); low[v] = min(low[v], low[w])
            elif w in on: low[v] = min(low[v], idx[w])
        if low[v] == idx[v]:
            c = []
            while True:
                w = st.pop(); on.discard(w); c.append(w)
                if w == v: break
            comps.append(c)
    for v in list(graph):
        if v not in idx: sc(v)
    return [sorted(c) for c in comps if len(c) > 1]
sys.setrecursionlimit(10000)
cyc = circles(edges)
print('modules:', len(edges), ' edges:', sum(len(e) for e in edges.values()))
print('include circles:', len(cyc))
for c in cyc: print('  ', len(c), 'modules:', ' '.join(c))
fcyc = circles(fedges)
print('folders:', len(fedges), ' edges:', sum(len(e) for e in fedges.values()))
print('folder circles:', len(fcyc))
for c in fcyc:
    print('  ', len(c), 'folders:', ' '.join(c))
    for a in c:
        for b in sorted(fedges[a] & set(c)): print('     ', fsamples[(a, b)])
if '-v' in sys.argv:
    for m in sorted(edges): print(m, '->', ' '.join(sorted(edges[m])))
    for d in sorted(fedges): print(d + '/', '->', ' '.join(sorted(x + '/' for x in fedges[d])))
sys.exit(1 if cyc or fcyc else 0)
