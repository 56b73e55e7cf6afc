#!/usr/bin/env python3
"""Writes the 3D race's meshes as text-format DirectX .x files.

data/cow.x      a low-poly cow (body, head, muzzle, eyes, ears, horns, legs,
                hooves, udder, tail), nose towards +x, hooves on y = 0
data/stand1.x   a tiered brick grandstand with side walls, back wall and roof
data/mystat2.x  the ground: a wide slab whose top face is y = 0

Units and placement are in tools/meshes/README.md. Every face is a triangle
whose corners run clockwise seen from outside (the format's left-handed
convention), with one flat normal per face. The output depends on nothing but
this file, so running it twice writes the same bytes.

Usage: make_meshes.py <repository root>
"""

import math
import os
import sys


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(v):
    n = math.sqrt(dot(v, v))
    return (v[0] / n, v[1] / n, v[2] / n)


def centroid(points):
    k = float(len(points))
    return (sum(p[0] for p in points) / k, sum(p[1] for p in points) / k,
            sum(p[2] for p in points) / k)


class Material:
    def __init__(self, name, rgb, power=16.0, specular=0.2, texture=None):
        self.name = name
        self.rgb = rgb
        self.power = power
        self.specular = specular
        self.texture = texture


class Mesh:
    """Flat-shaded triangles with per-face normals and optional planar UVs."""

    def __init__(self, name, materials, tile=None):
        self.name = name
        self.materials = materials
        self.tile = tile  # texture repeat length in file units, or None
        self.vertices = []
        self.normals = []
        self.uvs = []
        self.faces = []  # (vertex indices, normal index)
        self.face_materials = []

    def polygon(self, points, material, inside):
        """Adds a convex planar polygon facing away from `inside`."""
        n = cross(sub(points[1], points[0]), sub(points[2], points[0]))
        if dot(n, sub(centroid(points), inside)) < 0:
            points = list(reversed(points))
            n = (-n[0], -n[1], -n[2])
        normal = unit(n)
        normal_index = len(self.normals)
        self.normals.append(normal)
        first = len(self.vertices)
        for p in points:
            self.vertices.append(p)
            self.uvs.append(self._uv(p, normal))
        for i in range(1, len(points) - 1):
            self.faces.append(((first, first + i, first + i + 1), normal_index))
            self.face_materials.append(material)

    def _uv(self, p, n):
        if self.tile is None:
            return (0.0, 0.0)
        ax, ay, az = abs(n[0]), abs(n[1]), abs(n[2])
        if ay >= ax and ay >= az:
            u, v = p[0], p[2]
        elif az >= ax:
            u, v = p[0], -p[1]
        else:
            u, v = p[2], -p[1]
        return (u / self.tile, v / self.tile)

    def block(self, bottom, top, material):
        """A convex solid between two quads, each given as four corners in
        order around (bottom[i] lies below top[i])."""
        inside = centroid(bottom + top)
        self.polygon(bottom, material, inside)
        self.polygon(top, material, inside)
        for i in range(4):
            j = (i + 1) % 4
            self.polygon([bottom[i], bottom[j], top[j], top[i]], material, inside)

    def box(self, x0, x1, y0, y1, z0, z1, material):
        self.block([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],
                   [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], material)

    def spike(self, base_centre, half, tip, material):
        """A four-sided pyramid with a square base across y."""
        cx, cy, cz = base_centre
        base = [(cx - half, cy, cz - half), (cx + half, cy, cz - half),
                (cx + half, cy, cz + half), (cx - half, cy, cz + half)]
        inside = centroid(base + [tip, tip, tip, tip])
        self.polygon(base, material, inside)
        for i in range(4):
            self.polygon([base[i], base[(i + 1) % 4], tip], material, inside)

    def lathe_x(self, rings, segments, material_of):
        """A solid along x through elliptic rings (x, cy, cz, ry, rz), capped at
        both ends; material_of(section, segment) picks each side face's material."""
        def ring_points(r):
            x, cy, cz, ry, rz = r
            return [(x, cy + ry * math.cos(2 * math.pi * k / segments),
                     cz + rz * math.sin(2 * math.pi * k / segments)) for k in range(segments)]

        points = [ring_points(r) for r in rings]
        solid_centre = centroid([(r[0], r[1], r[2]) for r in rings])
        for s in range(len(rings) - 1):
            a, b = rings[s], rings[s + 1]
            axis_centre = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2)
            for k in range(segments):
                k2 = (k + 1) % segments
                quad = [points[s][k], points[s][k2], points[s + 1][k2], points[s + 1][k]]
                self.polygon(quad, material_of(s, k), axis_centre)
        self.polygon(points[0], material_of(-1, 0), solid_centre)
        self.polygon(points[-1], material_of(-1, 0), solid_centre)


def fmt(value):
    text = "%.6f" % value
    return "0.000000" if text == "-0.000000" else text


def write_x(path, mesh):
    out = ["xof 0303txt 0032", "", "// %s, written by tools/meshes/make_meshes.py" % mesh.name, ""]
    out.append("Mesh %s {" % mesh.name)
    out.append(" %d;" % len(mesh.vertices))
    out += [" %s;%s;%s;%s" % (fmt(v[0]), fmt(v[1]), fmt(v[2]),
                              ";" if i == len(mesh.vertices) - 1 else ",")
            for i, v in enumerate(mesh.vertices)]
    out.append(" %d;" % len(mesh.faces))
    out += [" 3;%d,%d,%d;%s" % (f[0][0], f[0][1], f[0][2], ";" if i == len(mesh.faces) - 1 else ",")
            for i, f in enumerate(mesh.faces)]
    out.append("")
    out.append(" MeshNormals {")
    out.append("  %d;" % len(mesh.normals))
    out += ["  %s;%s;%s;%s" % (fmt(n[0]), fmt(n[1]), fmt(n[2]),
                               ";" if i == len(mesh.normals) - 1 else ",")
            for i, n in enumerate(mesh.normals)]
    out.append("  %d;" % len(mesh.faces))
    out += ["  3;%d,%d,%d;%s" % (f[1], f[1], f[1], ";" if i == len(mesh.faces) - 1 else ",")
            for i, f in enumerate(mesh.faces)]
    out.append(" }")
    if mesh.tile is not None:
        out.append("")
        out.append(" MeshTextureCoords {")
        out.append("  %d;" % len(mesh.uvs))
        out += ["  %s;%s;%s" % (fmt(t[0]), fmt(t[1]), ";" if i == len(mesh.uvs) - 1 else ",")
                for i, t in enumerate(mesh.uvs)]
        out.append(" }")
    out.append("")
    out.append(" MeshMaterialList {")
    out.append("  %d;" % len(mesh.materials))
    out.append("  %d;" % len(mesh.faces))
    index = {m.name: i for i, m in enumerate(mesh.materials)}
    out += ["  %d%s" % (index[m.name], ";" if i == len(mesh.face_materials) - 1 else ",")
            for i, m in enumerate(mesh.face_materials)]
    for m in mesh.materials:
        out.append("")
        out.append("  Material %s {" % m.name)
        out.append("   %s;%s;%s;1.000000;;" % tuple(fmt(c) for c in m.rgb))
        out.append("   %s;" % fmt(m.power))
        out.append("   %s;%s;%s;;" % (fmt(m.specular), fmt(m.specular), fmt(m.specular)))
        out.append("   0.000000;0.000000;0.000000;;")
        if m.texture:
            out.append("   TextureFilename {")
            out.append("    \"%s\";" % m.texture)
            out.append("   }")
        out.append("  }")
    out.append(" }")
    out.append("}")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def cow():
    coat = Material("Coat", (0.96, 0.95, 0.92), power=8.0, specular=0.1)
    patch = Material("Patch", (0.20, 0.18, 0.19), power=8.0, specular=0.1)
    pink = Material("Pink", (0.95, 0.66, 0.68), power=12.0, specular=0.2)
    horn = Material("Horn", (0.95, 0.90, 0.76), power=24.0, specular=0.4)
    hoof = Material("Hoof", (0.27, 0.21, 0.19), power=16.0, specular=0.2)
    eye = Material("Eye", (0.08, 0.06, 0.07), power=40.0, specular=0.8)
    m = Mesh("Cow", [coat, patch, pink, horn, hoof, eye])

    # Body along x, with black patches on chosen faces of the coat.
    patches = {(1, 1), (1, 2), (2, 5), (2, 6), (3, 2), (3, 3), (2, 1), (4, 6), (0, 5)}
    m.lathe_x([(-8.0, 9.0, 0.0, 2.0, 2.0), (-7.0, 9.0, 0.0, 3.0, 3.0),
               (-4.0, 9.2, 0.0, 3.4, 3.5), (2.0, 9.4, 0.0, 3.4, 3.5),
               (5.5, 9.6, 0.0, 3.0, 3.1), (6.8, 9.8, 0.0, 2.0, 2.2)], 8,
              lambda s, k: patch if (s, k) in patches else coat)
    # Neck up to the head, then the head with its pink muzzle.
    m.block([(5.0, 8.0, -1.8), (7.2, 8.8, -1.8), (7.2, 8.8, 1.8), (5.0, 8.0, 1.8)],
            [(6.0, 12.4, -1.6), (8.4, 13.0, -1.6), (8.4, 13.0, 1.6), (6.0, 12.4, 1.6)], coat)
    m.lathe_x([(7.6, 12.2, 0.0, 1.8, 1.6), (8.6, 12.4, 0.0, 2.2, 1.9),
               (10.4, 11.6, 0.0, 1.9, 1.7), (11.2, 11.0, 0.0, 1.5, 1.5)], 8,
              lambda s, k: patch if (s, k) in {(0, 1), (0, 2), (1, 1)} else coat)
    m.box(10.6, 12.2, 9.5, 11.6, -1.5, 1.5, pink)
    for side in (-1, 1):
        m.box(10.0, 10.6, 12.4, 13.0, side * 1.95 - 0.3, side * 1.95 + 0.3, eye)
        # Ears stick out sideways and droop a little.
        ear_in, ear_out = side * 1.6, side * 3.7
        m.block([(8.2, 12.6, ear_in), (9.2, 12.6, ear_in), (9.2, 12.2, ear_out), (8.2, 12.2, ear_out)],
                [(8.2, 13.3, ear_in), (9.2, 13.3, ear_in), (9.2, 12.7, ear_out), (8.2, 12.7, ear_out)],
                coat)
        # Horns curve out and up from the top of the head.
        m.spike((8.9, 13.8, side * 1.1), 0.45, (9.6, 15.9, side * 2.5), horn)
    # Legs with hooves: front pair under the shoulders, hind pair under the hips.
    for leg_x, lean in ((4.0, 0.3), (-5.5, -0.3)):
        for side in (-1, 1):
            z = side * 1.9
            m.block([(leg_x - 0.8 + lean, 1.0, z - 0.7), (leg_x + 0.8 + lean, 1.0, z - 0.7),
                     (leg_x + 0.8 + lean, 1.0, z + 0.7), (leg_x - 0.8 + lean, 1.0, z + 0.7)],
                    [(leg_x - 1.0, 7.5, z - 0.9), (leg_x + 1.0, 7.5, z - 0.9),
                     (leg_x + 1.0, 7.5, z + 0.9), (leg_x - 1.0, 7.5, z + 0.9)], coat)
            m.box(leg_x - 0.9 + lean, leg_x + 0.9 + lean, 0.0, 1.0, z - 0.8, z + 0.8, hoof)
    # Udder with four teats between the hind legs.
    m.box(-4.0, -1.2, 4.8, 6.4, -1.4, 1.4, pink)
    for tx in (-3.4, -1.8):
        for tz in (-0.7, 0.7):
            m.box(tx - 0.25, tx + 0.25, 4.0, 4.8, tz - 0.25, tz + 0.25, pink)
    # Tail hanging from the rump, with a dark tuft.
    m.block([(-9.2, 4.8, -0.3), (-8.6, 4.8, -0.3), (-8.6, 4.8, 0.3), (-9.2, 4.8, 0.3)],
            [(-8.2, 11.0, -0.3), (-7.6, 11.0, -0.3), (-7.6, 11.0, 0.3), (-8.2, 11.0, 0.3)], coat)
    m.box(-9.6, -8.4, 3.0, 4.8, -0.6, 0.6, patch)
    return m


def stand():
    brick = Material("Brick", (1.0, 1.0, 1.0), texture="brick.bmp")
    roof = Material("Roof", (0.85, 0.30, 0.26), texture="brick.bmp")
    m = Mesh("Stand", [brick, roof], tile=8.0)
    # Six tiers of seats rising away from the track (towards +z).
    for i in range(6):
        m.box(-40.0, 40.0, 0.0, 4.0 + 4.0 * i, -30.0 + 7.0 * i, -23.0 + 7.0 * i, brick)
    m.box(-40.0, 40.0, 0.0, 40.0, 12.0, 14.0, brick)  # back wall
    for x0, x1 in ((-42.0, -40.0), (40.0, 42.0)):  # side walls following the tiers
        m.block([(x0, 0.0, -30.0), (x1, 0.0, -30.0), (x1, 0.0, 14.0), (x0, 0.0, 14.0)],
                [(x0, 6.0, -30.0), (x1, 6.0, -30.0), (x1, 40.0, 14.0), (x0, 40.0, 14.0)], brick)
    for x in (-36.0, -12.0, 12.0, 36.0):  # roof pillars on the lowest tier
        m.box(x - 0.8, x + 0.8, 4.0, 38.0, -25.0, -23.4, brick)
    # Roof sloping down towards the track, resting on the pillars and back wall.
    m.block([(-43.0, 38.0, -26.0), (43.0, 38.0, -26.0), (43.0, 40.0, 15.0), (-43.0, 40.0, 15.0)],
            [(-43.0, 39.5, -26.0), (43.0, 39.5, -26.0), (43.0, 41.5, 15.0), (-43.0, 41.5, 15.0)],
            roof)
    return m


def ground():
    grass = Material("Grass", (1.0, 1.0, 1.0), texture="grass.bmp")
    m = Mesh("Ground", [grass], tile=10.0)
    # The top face in 10-unit cells, so that lighting and fog vary over it.
    inside = (0.0, -1.0, 0.0)
    for ix in range(-6, 6):
        for iz in range(-5, 5):
            x0, x1, z0, z1 = ix * 10.0, ix * 10.0 + 10.0, iz * 10.0, iz * 10.0 + 10.0
            m.polygon([(x0, 0.0, z0), (x1, 0.0, z0), (x1, 0.0, z1), (x0, 0.0, z1)], grass, inside)
    m.polygon([(-60.0, -2.0, -50.0), (60.0, -2.0, -50.0), (60.0, -2.0, 50.0), (-60.0, -2.0, 50.0)],
              grass, inside)
    for a, b in (((-60.0, -50.0), (60.0, -50.0)), ((60.0, -50.0), (60.0, 50.0)),
                 ((60.0, 50.0), (-60.0, 50.0)), ((-60.0, 50.0), (-60.0, -50.0))):
        m.polygon([(a[0], -2.0, a[1]), (b[0], -2.0, b[1]), (b[0], 0.0, b[1]), (a[0], 0.0, a[1])],
                  grass, inside)
    return m


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_meshes.py <repository root>")
    data = os.path.join(sys.argv[1], "data")
    os.makedirs(data, exist_ok=True)
    for name, mesh in (("cow.x", cow()), ("stand1.x", stand()), ("mystat2.x", ground())):
        write_x(os.path.join(data, name), mesh)
        print("wrote data/%s: %d vertices, %d triangles" % (name, len(mesh.vertices), len(mesh.faces)))


if __name__ == "__main__":
    main()
