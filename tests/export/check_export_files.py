"""The export's files read back by standard readers.

    check_export_files.py PROGRAM SCHEMA DATA_DIR

For a small game directory of hulls with awkward names (quotes, commas, a line
break, code page 437 letters, a blank at the front, a formula), for a PHost game
and for the built-in ship list: the JSON export is validated against the committed schema, and every
table of the CSV export, read back with Python's csv module, holds exactly the
rows and values of the JSON export's table. The built-in list's engines, beams
and torpedo systems hold the figures of their sources in DATA_DIR/shiplist. Exit
code 0 when all holds, 1 with a line for each failure.
"""

import csv
import io
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

import jsonschema

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


# Hull names as the game's file holds them (code page 437) and as UTF-8 must show them.
AWKWARD_HULLS = [
    (b'Big "Q", ship', 'Big "Q", ship'),
    (b"Caf\x82 \x9b \xe1eta", "Café ¢ ßeta"),
    (b"two\r\nlines", "two\r\nlines"),
    (b" lead,", " lead,"),
    (b"=HYPERLINK(1)", "=HYPERLINK(1)"),
]


# The built-in ship list's component tables (data/shiplist/*.txt): the export's
# figures for them must be those of the sources.
COMPONENT_SOURCES = {
    "engines": ("engines.txt", ["money", "tritanium", "duranium", "molybdenum", "tech"]
                + ["fuel_warp_%d" % w for w in range(1, 10)]),
    "beams": ("beams.txt", ["money", "tritanium", "duranium", "molybdenum", "mass", "tech",
                            "kill_power", "destructive_power"]),
    "torpedoes": ("torpedoes.txt", ["torpedo_cost", "launcher_money", "launcher_tritanium",
                                    "launcher_duranium", "launcher_molybdenum", "launcher_mass",
                                    "tech", "kill_power", "destructive_power"]),
}


def source_components(data_dir, table):
    """The rows of a component source table: id, name, then the figures in order."""
    file, columns = COMPONENT_SOURCES[table]
    rows = []
    with open(os.path.join(data_dir, "shiplist", file), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = [c.strip() for c in line.split("|")]
            figures = dict(zip(columns, map(int, cells[3:])))
            rows.append(dict(id=int(cells[0]), name=cells[1], **figures))
    return rows


def hull_record(name, number):
    fields = [number, 0] + [10 * number + i for i in range(13)]
    return name.ljust(30, b" ") + struct.pack("<15h", *fields)


def make_game(directory):
    with open(os.path.join(directory, "hullspec.dat"), "wb") as f:
        for i, (name, _) in enumerate(AWKWARD_HULLS, 1):
            f.write(hull_record(name, i))
    rows = [[0] * 20 for _ in range(11)]
    rows[0][:2] = [1, 2]
    rows[1][0] = 3
    rows[2][0] = rows[2][4] = 2  # the same hull in two slots
    rows[3][0] = 4
    with open(os.path.join(directory, "truehull.dat"), "wb") as f:
        for row in rows:
            f.write(struct.pack("<20h", *row))


def run(program, game, *options):
    arguments = [program] + list(options) + ([game] if game else [])
    result = subprocess.run(
        arguments,
        capture_output=True,
        env=dict(os.environ, HULLCAT_VIDEO="headless"),
        timeout=120,
    )
    check(result.returncode == 0, "%s ended with %d: %s" % (arguments, result.returncode, result.stderr))
    check(result.stderr == b"", "%s wrote to the error stream: %s" % (arguments, result.stderr))
    return result.stdout


def as_csv_field(value):
    if value is None:
        return ""
    if value is True:
        return "true"
    if value is False:
        return "false"
    if isinstance(value, str) and value[:1] in ("=", "+", "-", "@", "\t", "\r"):
        return "'" + value  # a spreadsheet shows it as text
    return str(value)


def check_game(program, schema, game, label):
    document = json.loads(run(program, game, "--export=json").decode("utf-8"))
    try:
        jsonschema.validate(document, schema)
    except jsonschema.ValidationError as error:
        check(False, "%s: the JSON export breaks the schema at %s: %s"
              % (label, "/".join(map(str, error.absolute_path)), error.message))
    tables = [name for name in document if name not in ("format", "version")]
    for table in tables:
        text = run(program, game, "--export=csv", "--table=" + table).decode("utf-8")
        check(text.endswith("\r\n"), "%s: CSV table %s does not end its last line" % (label, table))
        reader = csv.reader(io.StringIO(text, newline=""))
        header = next(reader)
        rows = list(reader)
        records = document[table]
        if isinstance(records, dict):
            records = [records]
        check(len(rows) == len(records), "%s: CSV table %s has %d rows, JSON %d"
              % (label, table, len(rows), len(records)))
        for number, (row, record) in enumerate(zip(rows, records), 1):
            check(header == list(record), "%s: CSV table %s names its columns %s, JSON %s"
                  % (label, table, header, list(record)))
            expected = [as_csv_field(v) for v in record.values()]
            check(row == expected, "%s: CSV table %s row %d reads %s, JSON holds %s"
                  % (label, table, number, row, expected))
    return document


def main():
    program, schema_path, data_dir = sys.argv[1:4]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.validators.validator_for(schema).check_schema(schema)

    with tempfile.TemporaryDirectory(prefix="hullcat-export-") as game:
        make_game(game)
        document = check_game(program, schema, game, "awkward names")
        names = [h["name"] for h in document["hulls"]]
        check(names == [utf8 for _, utf8 in AWKWARD_HULLS],
              "the awkward names read back as %s" % names)
        hull2 = document["hulls"][1]
        check(hull2["player_1_slots"] == "2" and hull2["player_3_slots"] == "1 5"
              and hull2["player_2_can_build"] is False and hull2["player_2_slots"] is None,
              "hull 2's races and slots read back wrong: %s" % hull2)
    with tempfile.TemporaryDirectory(prefix="hullcat-export-") as game:
        # A PHost game that burns fuel and builds by priority points, with functions of
        # every kind: the figures only such a game has follow the schema too.
        with open(os.path.join(data_dir, "config", "phost-defaults.src"), encoding="latin-1") as f:
            config = f.read().replace("BuildQueue = PAL", "BuildQueue = PBP").replace(
                "FuelUsagePerTurnFor100KT = 0", "FuelUsagePerTurnFor100KT = 5")
        with open(os.path.join(game, "pconfig.src"), "w", encoding="latin-1") as f:
            f.write(config)
        shutil.copy(os.path.join(data_dir, "..", "docs", "screenshots", "hullfunc.txt"), game)
        phost = check_game(program, schema, game, "PHost game")
        check(phost["host"]["host_type"] == "PHost" and phost["host"]["fuelusageperturnfor100kt"] == 5,
              "the PHost game's host settings read back as %s" % phost["host"])
        kinds = {f["kind"] for f in phost["functions"]}
        check(kinds >= {"hull", "ship"}, "the PHost game's functions are of the kinds %s" % kinds)
        check(all(h["fuel_per_turn"] is not None and h["pbp_build"] is not None
                  for h in phost["hulls"]), "a hull of the PHost game lacks its fuel burn or points")
    builtin = check_game(program, schema, None, "built-in list")
    check(len(builtin["hulls"]) == 105, "the built-in list has %d hulls" % len(builtin["hulls"]))
    for table in COMPONENT_SOURCES:
        expected = source_components(data_dir, table)
        check(builtin[table] == expected, "the built-in %s are %s, their source says %s"
              % (table, builtin[table], expected))

    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("the JSON export follows its schema and every CSV table reads back as the JSON's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
