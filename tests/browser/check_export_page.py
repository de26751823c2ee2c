"""The export's web page in a real headless browser.

    check_export_page.py PROGRAM [--game DIR] [--screenshot PNG] [--narrow-screenshot PNG]

Exports the ship list of DIR (the built-in list without it) as a web page and as
JSON, opens the page in headless Chromium and checks, against the JSON:
every hull shown in the order of the export; a click on a number column's
header sorts the rows by it (again: the other way), one on the name column
sorts by name; a click on a race of the filter shows just the hulls that race
can build, "All" every hull; every picture decodes; nothing but the page and
its data is fetched and no script fails; in a narrow window nothing runs past
its width; with scripts off every hull is shown as a plain table. Exit code 0
when all holds, 1 with a line for each failure.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools_pipe import Browser, BrowserError  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def export(program, game, fmt, path):
    arguments = [program, "--export=" + fmt, "--output=" + path]
    if game:
        arguments.append(game)
    environment = dict(os.environ, HULLCAT_VIDEO="headless")
    subprocess.run(arguments, check=True, env=environment, timeout=120)


SHOWN_IDS = (
    "Array.prototype.filter.call(document.querySelectorAll('#t-hulls tbody tr'),"
    " function (r) { return !r.hidden && r.offsetParent !== null; })"
    ".map(function (r) { return Number(r.cells[%d].textContent); })"
)


def column_index(browser, name):
    return browser.evaluate(
        "Array.prototype.findIndex.call(document.querySelectorAll('#t-hulls thead th'),"
        " function (th) { return th.getAttribute('data-name') === %s; })" % json.dumps(name)
    )


def shown_ids(browser):
    return browser.evaluate(SHOWN_IDS % column_index(browser, "id"))


def header(name):
    return '#t-hulls thead th[data-name="%s"] button' % name


def check_sorting(browser, hulls):
    ids = [h["id"] for h in hulls]
    check(shown_ids(browser) == ids, "the page does not show every hull in the export's order")
    order = {h["id"]: i for i, h in enumerate(hulls)}

    browser.click(header("mass"))
    up = [h["id"] for h in sorted(hulls, key=lambda h: (h["mass"], order[h["id"]]))]
    check(shown_ids(browser) == up, "a click on Mass does not sort by mass, lightest first")
    browser.click(header("mass"))
    down = [h["id"] for h in sorted(hulls, key=lambda h: (-h["mass"], order[h["id"]]))]
    check(shown_ids(browser) == down, "a second click on Mass does not sort heaviest first")
    check(
        browser.evaluate(
            "document.querySelector('#t-hulls thead th[data-name=\"mass\"]')"
            ".getAttribute('aria-sort')"
        )
        == "descending",
        "the Mass header does not say it sorts descending",
    )

    browser.click(header("name"))
    by_name = [h["id"] for h in sorted(hulls, key=lambda h: (h["name"].lower(), order[h["id"]]))]
    check(shown_ids(browser) == by_name, "a click on Name does not sort by name")
    return by_name


def check_filter(browser, hulls, races, current_order):
    counts = {
        r["player"]: sum(1 for h in hulls if h["player_%d_can_build" % r["player"]]) for r in races
    }
    # A race that builds some hulls but not all of them shows the filter's work.
    player = next((p for p, n in sorted(counts.items()) if 0 < n < len(hulls)), None)
    if not check(player is not None, "no race builds some but not all hulls"):
        return
    browser.click('div.filter button[data-tag="%d"]' % player)
    builds = {h["id"] for h in hulls if h["player_%d_can_build" % player]}
    expected = [i for i in current_order if i in builds]
    check(
        shown_ids(browser) == expected,
        "the filter for player %d shows %s, not the hulls that player can build %s"
        % (player, shown_ids(browser), expected),
    )
    said = browser.evaluate("document.querySelector('div.filter output').textContent")
    check(
        said == "%d of %d shown" % (len(expected), len(hulls)),
        "the filter says '%s' for %d of %d hulls" % (said, len(expected), len(hulls)),
    )
    browser.click('div.filter button[data-tag=""]')
    check(shown_ids(browser) == current_order, "All does not show every hull again")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--game")
    parser.add_argument("--screenshot")
    parser.add_argument("--narrow-screenshot")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="hullcat-page-") as scratch:
        page = os.path.join(scratch, "ships.html")
        data = os.path.join(scratch, "ships.json")
        export(options.program, options.game, "html", page)
        export(options.program, options.game, "json", data)
        with open(data, encoding="utf-8") as f:
            document = json.load(f)
        hulls, races = document["hulls"], document["races"]
        url = "file://" + page

        with Browser() as browser:
            browser.call("Network.enable")
            browser.call("Runtime.enable")
            browser.call("Page.enable")
            browser.call(
                "Emulation.setDeviceMetricsOverride",
                width=1280,
                height=900,
                deviceScaleFactor=1,
                mobile=False,
            )
            browser.navigate(url)

            order = check_sorting(browser, hulls)
            check_filter(browser, hulls, races, order)
            names = browser.evaluate(
                "Array.prototype.map.call(document.querySelectorAll('#t-hulls tbody tr'),"
                " function (r) { return [Number(r.cells[%d].textContent), r.cells[%d].textContent]; })"
                % (column_index(browser, "id"), column_index(browser, "name"))
            )
            check(
                {i: n for i, n in names} == {h["id"]: h["name"] for h in hulls},
                "the page's hull names are not those of the export",
            )
            broken = browser.evaluate(
                "Array.prototype.filter.call(document.images, function (i) {"
                " return !(i.complete && i.naturalWidth > 0); }).length"
            )
            pictures = browser.evaluate("document.images.length")
            check(pictures > 0 and broken == 0, "%d of %d pictures do not decode" % (broken, pictures))
            if options.screenshot:
                browser.evaluate("window.scrollTo(0, 0)")
                browser.screenshot(options.screenshot, full_page=False)

            browser.call(
                "Emulation.setDeviceMetricsOverride",
                width=390,
                height=844,
                deviceScaleFactor=1,
                mobile=True,
            )
            browser.navigate(url)
            overflow = browser.evaluate(
                "document.documentElement.scrollWidth - document.documentElement.clientWidth"
            )
            check(overflow <= 0, "in a narrow window the page runs %s pixels too wide" % overflow)
            if options.narrow_screenshot:
                browser.screenshot(options.narrow_screenshot, full_page=False)

            browser.call("Emulation.setScriptExecutionDisabled", value=True)
            browser.call(
                "Emulation.setDeviceMetricsOverride",
                width=1280,
                height=900,
                deviceScaleFactor=1,
                mobile=False,
            )
            browser.navigate(url)
            plain = browser.evaluate(
                "[document.querySelectorAll('#t-hulls tbody tr').length,"
                " document.querySelectorAll('th button').length,"
                " document.querySelector('div.filter').offsetParent === null]"
            )
            check(
                plain == [len(hulls), 0, True],
                "with scripts off the page is not a plain table of every hull: %s" % plain,
            )

            fetched = [
                e["params"]["request"]["url"]
                for e in browser.events
                if e["method"] == "Network.requestWillBeSent"
            ]
            foreign = [u for u in fetched if u != url and not u.startswith("data:")]
            check(not foreign, "the page fetched %s" % foreign)
            errors = [
                e for e in browser.events if e["method"] in ("Runtime.exceptionThrown",)
            ]
            check(not errors, "a script failed: %s" % errors)

    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("the web page of %d hulls sorts, filters, shows its pictures and works without "
              "scripts" % len(hulls))
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (BrowserError, subprocess.SubprocessError) as error:
        print("FAIL: %s" % error)
        sys.exit(1)
