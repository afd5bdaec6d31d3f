#!/usr/bin/env python3
"""Reference values for the eigenvector statistics and the combined mean tests.

An independent, plain-Python working of the formulas (own Jacobi solver, own great-circle
helpers), run once; its printed numbers are pasted into EigenStatisticsTest.cpp and
CombinedMeanTest.cpp. The Bingham tables are read out of src/core/BinghamTables.cpp so that the
look-up works on the same data. Run from the repository root:

    python3 tests/stats/eigen_statistics_reference.py                  (all cases)
    python3 tests/stats/eigen_statistics_reference.py --cpp            (eigenvector table rows)
    python3 tests/stats/eigen_statistics_reference.py --cpp-combined   (combined-mean rows)
"""

import math
import re
import sys

D2R = 0.01745329242
PI = 3.141592635
TWO_PI = 6.28318527
HALF_PI_ACOS = 1.5707963268


# ---------------------------------------------------------------- vectors
def unit_dir(dec, inc):
    d, i = dec * D2R, inc * D2R
    return [math.cos(i) * math.cos(d), math.cos(i) * math.sin(d), math.sin(i)]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def add(a, b):
    return [a[0] + b[0], a[1] + b[1], a[2] + b[2]]


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def scale(a, s):
    return [a[0] * s, a[1] * s, a[2] * s]


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    return scale(a, 1.0 / length(a))


def wrap(x, period):
    while x < 0:
        x += period
    while x > period:
        x -= period
    return x


def declination(v):
    return wrap(math.atan2(v[1], v[0]) / D2R, 360.0)


def inclination(v):
    h = math.hypot(v[0], v[1])
    if h > 0:
        return math.atan(v[2] / h) / D2R
    return 90.0 if v[2] > 0 else -90.0


def xy2dec(x, y):
    return wrap(math.atan2(y, x) / D2R, 360.0)


def xyz2incl(x, y, up):
    h = math.hypot(x, y)
    if h > 0:
        return -math.atan(up / h) / D2R
    return -90.0 if up > 0 else 90.0


def azimuth(a):
    if a < 0:
        return a + 360
    if a > 360:
        return a - 360
    return a


# ---------------------------------------------------------------- eigen
def jacobi(m):
    """Eigenvalues largest first and unit eigenvectors as rows (sign arbitrary)."""
    a = [row[:] for row in m]
    v = [[1.0 if i == j else 0.0 for j in range(3)] for i in range(3)]
    for _ in range(100):
        off = sum(a[i][j] ** 2 for i in range(3) for j in range(3) if i != j)
        if off < 1e-300:
            break
        for p in range(3):
            for q in range(p + 1, 3):
                if abs(a[p][q]) < 1e-300:
                    continue
                theta = (a[q][q] - a[p][p]) / (2 * a[p][q])
                t = (1 if theta >= 0 else -1) / (abs(theta) + math.sqrt(theta * theta + 1))
                c = 1 / math.sqrt(t * t + 1)
                s = t * c
                for k in range(3):
                    akp, akq = a[k][p], a[k][q]
                    a[k][p] = c * akp - s * akq
                    a[k][q] = s * akp + c * akq
                for k in range(3):
                    apk, aqk = a[p][k], a[q][k]
                    a[p][k] = c * apk - s * aqk
                    a[q][k] = s * apk + c * aqk
                for k in range(3):
                    vkp, vkq = v[k][p], v[k][q]
                    v[k][p] = c * vkp - s * vkq
                    v[k][q] = s * vkp + c * vkq
    order = sorted(range(3), key=lambda i: -a[i][i])
    evals = [a[i][i] for i in order]
    evecs = [[v[k][i] for k in range(3)] for i in order]
    return evals, evecs


# ---------------------------------------------------------------- Bingham tables
def read_tables():
    text = open("src/core/BinghamTables.cpp").read()
    tables = []
    for name in ("kIK1", "kIK2"):
        body = re.search(name + r"\[.*?\] = \{(.*?)\n\};", text, re.S).group(1)
        body = re.sub(r"//.*", "", body)
        nums = [int(x) for x in re.findall(r"-?\d+", body)]
        assert len(nums) == 17 * 25, name
        tables.append([nums[r * 25:(r + 1) * 25] for r in range(17)])
    return tables


IK1, IK2 = read_tables()


def reciprocal(t):
    return -1 / (2 * max(t, 0.000005))


def bingham(e1, e2, e3):
    s = e3 + e2 + e1
    t2, t3 = e2 / s, e3 / s
    if t2 < 0.02:
        return reciprocal(t3), reciprocal(t2)
    i = min(math.floor(100 * t3 / 2), 15)
    j = min(math.floor(100 * t2 / 2), 23)
    if i < 0:
        return None
    p, q = 2 * i / 100, 2 * j / 100
    a0, a1 = (p + 0.02 - t3) / 0.02, (t3 - p) / 0.02
    b0, b1 = (q + 0.02 - t2) / 0.02, (t2 - q) / 0.02

    def interp(tab):
        return -0.001 * (tab[i][j] * a0 * b0 + tab[i + 1][j] * a1 * b0 +
                         tab[i][j + 1] * a0 * b1 + tab[i + 1][j + 1] * a1 * b1)

    k1 = interp(IK1) if t3 > 0.02 else reciprocal(t3)
    return k1, interp(IK2)


# ---------------------------------------------------------------- ellipse
def azim(a, b):
    s = a[1] * a[1] + a[0] * a[0]
    if s > 0:
        c1 = a[2] * (a[1] * b[1] + a[0] * b[0]) - b[2] * s
        c2 = a[0] * b[1] - a[1] * b[0]
        az = math.atan(c2 / c1) / D2R
        if az < 0:
            az += 180
    else:
        az = math.atan(b[1] / b[0]) / D2R
        if a[2] < 0:
            az = 180 - az
        if az < 0:
            az += 180
    if a[2] < 0:
        az = 180 - az
    return az


def bingham_angles(k1, k2, ev):
    l1, l2, l3 = ev
    ps = [(l3 - l2) * (k1 - k2), (l3 - l1) * k1, (l2 - l1) * k2]
    return [1 / (math.sqrt(2 * abs(p)) * D2R) * math.sqrt(5.99) for p in ps]


# ---------------------------------------------------------------- fits
class Fit:
    def __init__(self, kind, gd, gi, sd, si, on=2, limits=(0, 0, 0, 0)):
        self.type, self.gd, self.gi, self.sd, self.si, self.on = kind, gd, gi, sd, si, on
        self.limits = limits  # geo start, geo end, str start, str end (degrees)


def is_plane(t):
    return t.upper() in ("P", "C")


def gather(fits, kind, line_step):
    n = 0
    T = [[[0.0] * 3 for _ in range(3)] for _ in range(2)]
    R = [[0.0] * 3, [0.0] * 3]
    for f in fits:
        if f.on != 2:
            continue
        vs = [unit_dir(f.gd, f.gi), unit_dir(f.sd, f.si)]
        if kind != 2 or is_plane(f.type):
            for fr in range(2):
                for r in range(3):
                    for c in range(3):
                        T[fr][r][c] += vs[fr][r] * vs[fr][c]
                if kind in (0, 4):
                    R[fr] = add(R[fr], vs[fr])
            n += 1
        else:
            for fr in range(2):
                R[fr] = add(R[fr], vs[fr])
                for r in range(3):
                    for c in range(3):
                        T[fr][r][c] += (1.0 if r == c else 0.0) - vs[fr][r] * vs[fr][c]
            n += line_step
    return n, T, R


def name_and_kind(prefix, kind, evals):
    if kind == 4:
        if evals[1] / evals[0] > 0.5:
            return prefix + " best as plane", 1
        return prefix + " best as line", 0
    return prefix + {0: " Line", 1: " Plane", 2: " Line + Plane"}[kind], kind


def bingstat(fits, kind):
    n, T, R = gather(fits, kind, 1)
    eig = [jacobi(T[0]), jacobi(T[1])]
    name, kind = name_and_kind("Bingham", kind, eig[0][0])
    m = 0 if kind == 0 else 2
    out = {"name": name, "n": n}
    for fr, label in ((0, "geo"), (1, "str")):
        ev, vec = eig[fr]
        vec = [row[:] for row in vec]
        a = vec[m]
        dec, inc = xy2dec(a[0], a[1]), xyz2incl(a[0], a[1], -a[2])
        if dot(a, R[fr]) < 0 and kind != 1:
            dec += 180
            while dec > 360:
                dec -= 360
            inc = -inc
            vec[m] = scale(vec[m], -1)
        k1, k2 = bingham(ev[0], ev[1], max(ev[2], 0.0))
        ang = bingham_angles(k1, k2, ev)
        if kind == 0:
            gaz = azim(vec[0], vec[1])
            a95, a95_2 = ang[1], ang[2]
        else:
            gaz = azim(vec[2], vec[1])
            a95, a95_2 = ang[1], ang[0]
        out[label] = dict(dec=azimuth(dec), inc=inc, k1=k1, k2=k2, a95=a95, a95_2=a95_2,
                          gaz=gaz, R=max(ev), evals=ev)
    return out


def cone(n, tau, m11, m22, m12):
    g11 = m11 / (n * (tau[0] - tau[2]) ** 2)
    g22 = m22 / (n * (tau[1] - tau[2]) ** 2)
    g12 = -abs(m12) / (n * (tau[0] - tau[2]) * (tau[1] - tau[2]))
    d = g11 * g22 - g12 * g12
    h11, h12, h22 = g22 / d, -g12 / d, g11 / d
    if h12 == 0:
        t, k1, k2 = 0.0, h11, h22
    else:
        q = (h11 - h22) / (2 * h12)
        t = q + math.sqrt(1 + q * q)
        k1 = t * t * h11 + 2 * t * h12 + h22
        k2 = t * t * h22 - t * h12
    c = -2 * (1 + t * t) * math.log(0.05) / n
    s1, s2 = math.sqrt(c / k1), math.sqrt(c / k2)
    if s1 < 1 and s2 < 1:
        th1, th2 = math.asin(s1) / D2R, math.asin(s2) / D2R
    else:
        th1 = 90.0
        th2 = math.asin(math.sqrt(min(k1, k2) / max(k1, k2))) / D2R
    if th2 > th1:
        th1, th2 = th2, th1
    return th1, th2


def watstat(fits, kind):
    n, T, R = gather(fits, kind, 2)
    eig = [jacobi(T[0]), jacobi(T[1])]
    name, kind = name_and_kind("Non-Parametric", kind, eig[0][0])
    m = 0 if kind == 0 else 2
    out = {"name": name, "n": n}
    for fr, label in ((0, "geo"), (1, "str")):
        ev, vec = eig[fr]
        vec = [row[:] for row in vec]
        a = vec[m]
        dec, inc = xy2dec(a[0], a[1]), xyz2incl(a[0], a[1], -a[2])
        if dot(a, R[fr]) < 0 and kind != 1:
            dec += 180
            while dec > 360:
                dec -= 360
            inc = -inc
            vec[m] = scale(vec[m], -1)
        # Axes with the mean axis last; the handedness sign of row 3 does not enter the
        # half-angles or the azimuth, so it is left out here.
        if kind == 0:
            axes = [vec[2], vec[1], vec[0]]
            tau = [ev[2] / sum(ev), ev[1] / sum(ev), ev[0] / sum(ev)]
        else:
            axes = vec
            tau = [e / sum(ev) for e in ev]
        m11 = m22 = m12 = 0.0
        cnt = 0
        for f in fits:
            if f.on != 2:
                continue
            w = 1 if kind != 2 or is_plane(f.type) else 2
            x = unit_dir(f.gd, f.gi) if fr == 0 else unit_dir(f.sd, f.si)
            p1, p2, p3 = (dot(axes[k], x) for k in range(3))
            m11 += p1 * p1 * p3 * p3
            m22 += p2 * p2 * p3 * p3
            m12 += p1 * p2 * p3 * p3
            cnt += w
        th1, th2 = cone(cnt, tau, m11, m22, m12)
        gaz = azim(axes[2], axes[1])
        out[label] = dict(dec=azimuth(dec), inc=inc, a95=th2, a95_2=th1, gaz=gaz, R=max(ev),
                          tau=tau, moments=(cnt, m11, m22, m12))
    return out


# ---------------------------------------------------------------- great circles
def SGN(x):
    return 1 if x > 0 else (-1 if x < 0 else 0)


def acos2(x):
    s = SGN(x)
    return HALF_PI_ACOS * (1 - s) + s * math.acos(min(abs(x), 1.0))


def g2phi(v, p):
    # Poles used here are neither vertical nor horizontal.
    c = (p[0] * v[1] - v[0] * p[1]) / math.sqrt(p[1] ** 2 + p[0] ** 2) * SGN(p[2])
    if v[2] == 0:
        return PI if c < 0 else 0.0
    if c != 0:
        return SGN(v[2]) * acos2(c)
    return SGN(v[2]) * PI / 2


def phi2g(phi, pole):
    p = scale(pole, -1) if pole[2] > 0 else pole
    s = math.sqrt(1 - p[2] ** 2) if abs(p[2]) < 0.8 else math.hypot(p[0], p[1])
    return [(p[1] * math.cos(phi) - p[2] * p[0] * math.sin(phi)) / s,
            -(p[2] * p[1] * math.sin(phi) + p[0] * math.cos(phi)) / s,
            s * math.sin(phi)]


def polarity(a, b):
    b, a = wrap(b, 360.0), wrap(a, 360.0)
    d = b - a
    return -1 if (d > 180 or -180 < d <= 0) else 1


def closest_point(v, pole):
    a = dot(v, pole)
    return scale(sub(v, scale(pole, a)), 1 / math.sqrt(1 - a * a))


def closest_arc_point(v, pole, start, end, sense, hemi):
    c = closest_point(v, pole)
    g = g2phi(c, pole)
    m = wrap((g - start) * sense, TWO_PI)
    o = wrap((end - g) * sense, TWO_PI)
    if not hemi:
        if m <= PI and o <= PI:
            return c
        return phi2g(start, pole) if m > o else phi2g(end, pole)
    if (m > PI) == (o > PI):
        return c
    if o < PI:
        return phi2g(start, pole) if m - o > PI else phi2g(end - PI, pole)
    return phi2g(end, pole) if o - m > PI else phi2g(start - PI, pole)


def was_reversed(v, pole, start, end, sense, tol=1e-6):
    g = g2phi(v, unit(pole))
    m = wrap((g - start) * sense, TWO_PI)
    o = wrap((end - g) * sense, TWO_PI)
    off = lambda w: w > PI and TWO_PI - w > tol
    return off(m) or off(o)


def auto_reverse(vectors):
    total = [0.0] * 3
    for v in vectors:
        total = add(total, v)
    c, count = 0.0, 0
    while c < 0.999 and count < 10:
        prev, total = total, [0.0] * 3
        for v in vectors:
            total = add(total, v) if dot(prev, v) > 0 else sub(total, v)
        lt, lp = length(total), length(prev)
        c = dot(total, prev) / lt / lp if lt > 0 and lp > 0 else float("nan")
        count += 1
    return total


def fish_alpha95(n, r, kappa):
    if n < 2 or r <= 0:
        return 90.0
    c1 = 1 - ((n - r) / r) * (20 ** (1 / (n - 1)) - 1)
    c2 = 1 + math.log(0.05) / (kappa * r)
    c = c1 if kappa > 5 else (c2 if n > 29 else (c1 + c2) / 2)
    if c > 1:
        return 0.0
    if c > 0:
        return math.acos(c) / D2R
    if abs(c) < 1:
        return 180 - math.acos(-c) / D2R
    return 90.0


def fish_line_pl(fits, hemi, arcs, tol=1e-6):
    lines = [f for f in fits if f.on == 2 and f.type.upper() in ("L", "D")]
    planes = [f for f in fits if f.on == 2 and is_plane(f.type)]
    out = {"type": ("Fisher Hemisp. Line+" if hemi else "Fisher Line+") +
                   ("Arc" if arcs else "Plane")}
    points = [[None, None] for _ in planes]
    frames = []
    for fr in range(2):
        lv = [unit_dir(f.gd, f.gi) if fr == 0 else unit_dir(f.sd, f.si) for f in lines]
        poles = [unit_dir(f.gd, f.gi) if fr == 0 else unit_dir(f.sd, f.si) for f in planes]
        lim = [(f.limits[0], f.limits[1]) if fr == 0 else (f.limits[2], f.limits[3])
               for f in planes]
        sense = [polarity(a, b) for a, b in lim]
        if lines:
            total = [0.0] * 3
            for v in lv:
                total = add(total, v)
            if hemi:
                total = auto_reverse(lv)
            start = unit(total)
            line_res = scale(total, 2)
        else:
            b = bingstat(fits, 1)
            start = unit_dir(b["geo"]["dec"], b["geo"]["inc"]) if fr == 0 else \
                unit_dir(b["str"]["dec"], b["str"]["inc"])
            ssum = 0.0
            for pj, (a, e) in zip(poles, lim):
                ssum += dot(start, phi2g(a * D2R, pj)) + dot(start, phi2g(e * D2R, pj))
            if ssum < 0:
                start = scale(start, -1)
            line_res = [0.0] * 3
        S = line_res[:]

        def place(target, j):
            if arcs:
                return closest_arc_point(target, poles[j], lim[j][0] * D2R, lim[j][1] * D2R,
                                         sense[j], hemi)
            return closest_point(target, poles[j])

        pts = []
        for j in range(len(planes)):
            p = place(start, j)
            S = add(S, p)
            pts.append(p)

        def fold(S, line_res):
            if not (hemi and lines):
                return S, line_res
            folded = [0.0] * 3
            for v in lv:
                folded = sub(folded, v) if dot(v, S) < 0 else add(folded, v)
            S = sub(S, line_res)
            line_res = scale(folded, 2)
            return add(S, line_res), line_res

        S, line_res = fold(S, line_res)
        change, passes = 1.0, 0
        while change > 0.000001 and passes < 100:
            passes += 1
            S0 = S[:]
            S = line_res[:]
            for j in range(len(planes)):
                own = unit_dir(declination(pts[j]), inclination(pts[j]))
                m = unit(sub(S0, own))
                p = place(m, j)
                pts[j] = p
                S = add(S, p)
            S, line_res = fold(S, line_res)
            change = 1 - (dot(S0, S) / length(S0)) / length(S)
        n = len(lines) + len(planes) / 2
        r = length(S) / 2
        kappa = (n - 1) / (n - r)
        a95 = fish_alpha95(n, r, kappa)
        frames.append(dict(dec=declination(S), inc=inclination(S), R=r, kappa=kappa, a95=a95,
                           passes=passes))
        for j in range(len(planes)):
            d, i = declination(pts[j]), inclination(pts[j])
            flag = ""
            if hemi and arcs:
                if was_reversed(unit_dir(d, i), poles[j], lim[j][0] * D2R, lim[j][1] * D2R,
                                sense[j], tol):
                    d, i, flag = wrap(d + 180, 360.0), -i, "R"
                else:
                    flag = "N"
            phi = g2phi(unit_dir(d, i), poles[j]) / D2R
            points[j][fr] = (d, i, phi, flag)
    out["n"] = len(lines) + len(planes) / 2
    out["geo"], out["str"] = frames
    out["points"] = points
    return out


# ---------------------------------------------------------------- data sets
def fmt(x):
    return repr(round(x, 12))


def show(title, d):
    print("==", title)
    for k, v in d.items():
        print("  ", k, v)


LINES = [Fit("L", 10, 40, 15, 32), Fit("L", 25, 50, 31, 44), Fit("L", 18, 38, 22, 30),
         Fit("L", 30, 47, 37, 40), Fit("L", 15, 55, 23, 48), Fit("L", 202, -44, 208, -37),
         Fit("L", 100, 10, 100, 10, on=1)]
# Poles of planes that share the direction near (40, 30) geographic, (48, 24) tilt-corrected.
PLANES = [Fit("P", 130, 5, 138, 11), Fit("p", 310, 52, 322, 55), Fit("C", 186, 35, 195, 38),
          Fit("P", 100, -40, 105, -33), Fit("c", 252, 57, 262, 58)]
# Poles of planes and arcs (geographic start, end; tilt-corrected start, end) that begin 20
# degrees past the point of each circle nearest to the mean of the lines of the combined set.
END_ARCS = [(290, 20, (66, 106, 59, 99)), (130, 10, (153, 193, 159, 199)),
            (200, 30, (116, 156, 117, 157)), (250, -15, (150, 190, 154, 194)),
            (330, 35, (52, 92, 39, 79)), (100, 40, (168, 208, 179, 219)),
            (170, 5, (139, 179, 143, 183)), (60, -45, (88, 128, 86, 126))]
# Three lines (one reversed), one plane whose arc holds its nearest point, one great circle
# whose nearest point lies on the antipodal copy of its arc, and a shown line that takes no part.
COMBINED = [Fit("L", 20, 45, 26, 38), Fit("L", 32, 52, 40, 47), Fit("L", 205, -41, 212, -35),
            Fit("P", 290, 20, 296, 26, limits=(-60, 80, -55, 85)),
            Fit("C", 130, 10, 137, 16, limits=(-70, -20, -65, -15)),
            Fit("L", 300, 10, 300, 10, on=1)]
MIXED = [Fit("L", 42, 28, 50, 22), Fit("L", 35, 35, 44, 30), Fit("L", 48, 24, 55, 17),
         PLANES[0], PLANES[1]]


def cpp_rows():
    """The eigenvector cases as rows of the C++ tables."""
    sets = (("kLines", LINES), ("kPlanes", PLANES), ("kMixed", MIXED))
    g = lambda x: "%.12g" % x
    for label, stat, has_k in (("Bingham", bingstat, True), ("NonParametric", watstat, False)):
        print("// %s" % label)
        for kind in (0, 1, 2, 4):
            for name, fits in sets:
                r = stat(fits, kind)
                frames = []
                for fr in ("geo", "str"):
                    d = r[fr]
                    vals = [d["dec"], d["inc"]]
                    vals += [d["k1"], d["k2"]] if has_k else [0.0, 0.0]
                    vals += [d["a95"], d["a95_2"], d["gaz"], d["R"]]
                    frames.append("{" + ", ".join(g(v) for v in vals) + "}")
                print('    {%s, %d, "%s", %g,\n     %s,\n     %s},' %
                      (name, kind, r["name"], r["n"], frames[0], frames[1]))


def cpp_combined_rows():
    """The combined-mean cases as rows of the C++ table."""
    g = lambda x: "%.12g" % x
    cases = [("kCombined", h, a) for h in (False, True) for a in (False, True)]
    cases += [("kPlanesOnly", False, False), ("kPlanesOnly", True, False), ("kArcEnds", True, True)]
    sets = {"kCombined": COMBINED, "kPlanesOnly": PLANES,
            "kArcEnds": COMBINED[:3] + [Fit("P", d, i, d + 6, i + 5, limits=lim)
                                        for d, i, lim in END_ARCS]}
    for name, hemi, arcs in cases:
        r = fish_line_pl(sets[name], hemi, arcs)
        fr = lambda d: "{" + ", ".join(g(d[k]) for k in ("dec", "inc", "R", "kappa", "a95")) + "}"
        pts = []
        for p in r["points"]:
            ident = (p[0][3] + "-" + p[1][3]) if p[0][3] else ""
            pts.append('{{%s}, {%s}, "%s"}' % (", ".join(g(x) for x in p[0][:3]),
                                                ", ".join(g(x) for x in p[1][:3]), ident))
        print('    {%s, %s, %s, "%s", %g,\n     %s,\n     %s,\n     {%s}},' % (
            name, str(hemi).lower(), str(arcs).lower(), r["type"], r["n"], fr(r["geo"]),
            fr(r["str"]), ",\n      ".join(pts)))


def main():
    if "--cpp" in sys.argv:
        return cpp_rows()
    if "--cpp-combined" in sys.argv:
        return cpp_combined_rows()
    print("bingham(5,0,0)", bingham(5, 0, 0))
    print("bingham t2=.01 t3=.004", bingham(0.986, 0.01, 0.004))
    print("bingham grid (3,5)", bingham(0.84, 0.10, 0.06), IK1[3][5], IK2[3][5])
    print("bingham mid cell (3,5)", bingham(0.82, 0.11, 0.07))
    print("bingham t3=0 t2=.3", bingham(0.7, 0.3, 0.0))
    print("bingham t3=.02 t2=.3", bingham(0.68, 0.3, 0.02))
    print("bingham equal", bingham(1, 1, 1))
    print("bingham same cell", bingham(0.8, 0.105, 0.095))
    print("bingham beyond grid", bingham(0.3, 0.36, 0.34))
    for kind in (0, 1, 2, 4):
        for name, fits in (("LINES", LINES), ("PLANES", PLANES), ("MIXED", MIXED)):
            show("bingstat %s kind %d" % (name, kind), bingstat(fits, kind))
    for kind in (0, 1, 2, 4):
        for name, fits in (("LINES", LINES), ("PLANES", PLANES), ("MIXED", MIXED)):
            show("watstat %s kind %d" % (name, kind), watstat(fits, kind))
    print("cone H 3 1 1")
    print("cone m12=0", cone(10, [0.1, 0.2, 0.7], 0.03, 0.05, 0.0))
    print("cone m12=0 swapped", cone(10, [0.1, 0.2, 0.7], 0.05, 0.01, 0.0))
    print("cone plain", cone(10, [0.1, 0.2, 0.7], 0.03, 0.05, 0.01))
    print("cone plain neg", cone(10, [0.1, 0.2, 0.7], 0.03, 0.05, -0.01))
    print("cone wide", cone(3, [0.2, 0.3, 0.5], 0.05, 0.06, 0.01))

    for hemi in (False, True):
        for arcs in (False, True):
            show("fishLinePl hemi=%s arcs=%s" % (hemi, arcs), fish_line_pl(COMBINED, hemi, arcs))

    # Planes only: the start comes from the Bingham mean of the planes.
    for hemi in (False, True):
        show("fishLinePl planes only hemi=%s" % hemi, fish_line_pl(PLANES, hemi, False))

    # Arcs that end just short of the mean's nearest point: every point is held at its own
    # arc's start. Without a tolerance about half of them would count as reversed.
    ends = COMBINED[:3] + [Fit("P", d, i, d + 6, i + 5, limits=lim) for d, i, lim in END_ARCS]
    out = fish_line_pl(ends, True, True)
    show("fishLinePl arc ends", out)
    print("   flags without a tolerance:",
          [p[0][3] + "-" + p[1][3] for p in fish_line_pl(ends, True, True, 0.0)["points"]])


if __name__ == "__main__":
    sys.exit(main())
