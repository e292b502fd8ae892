#!/usr/bin/env python3
"""The ads as a player meets them, through the real program in its scripted headless mode.

usage: ads-scenarios.py PROGRAM SCRIPTS_DIR WORK_DIR
Each scenario runs with its own data folder; with the ads off (an empty app key in a services
file of its own) the same scripts must end cleanly without any cover.
"""
import json
import os
import shutil
import subprocess
import sys

program, scripts, work = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def run(name, script, seed, level, services=None, extra_lines=()):
    folder = os.path.join(work, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    path = os.path.join(scripts, script)
    lines = open(path).read().splitlines() + list(extra_lines)
    script_file = os.path.join(folder, "script.txt")
    open(script_file, "w").write("\n".join(lines) + "\n")
    args = [program, "--headless", "--seed", str(seed), "--level", str(level),
            "--script", script_file]
    if services is not None:
        services_file = os.path.join(folder, "services.json")
        open(services_file, "w").write(json.dumps(services))
        args += ["--services", services_file]
    done = subprocess.run(args, capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, PLUMTREL_DATA_DIR=os.path.join(folder, "data")))
    if done.returncode != 0:
        failures.append(f"{name}: exit {done.returncode}: {done.stderr.strip()}")
        return []
    return [json.loads(line) for line in done.stdout.splitlines()]


def check(name, condition, what):
    if not condition:
        failures.append(f"{name}: {what}")


def logged(dump, line):
    return line in dump["log"]


# The continue, watched to its end and closed early.
d = run("continue-watched", "ads-continue.txt", 1, 1, extra_lines=["wait 3", "dump"])
if len(d) == 3:
    offer, covered, after = d
    check("continue-watched", "continueButton" in offer["buttons"], "no continue offered")
    check("continue-watched", covered["cover"] and covered["cover"]["kind"] == "rewarded",
          "no rewarded cover")
    check("continue-watched", covered["timeScale"] == 0 and covered["clock"] == offer["clock"],
          "the game ran under the video")
    check("continue-watched", after["cover"] is None and after["timeScale"] == 1, "still covered")
    check("continue-watched", 7 < after["clock"] <= 10 and after["startedLevel"],
          f"the clock after the video reads {after['clock']}")
    check("continue-watched", after["hand"] != offer["hand"], "no fresh hand")
d = run("continue-early", "ads-continue.txt", 1, 1,
        extra_lines=["tap adCloseButton", "wait 1", "dump"])
if d:
    check("continue-early", d[-1]["isOver"] and logged(d[-1], "GAME OVER"), "the run went on")

# Every fourth retry shows an interstitial, which can close only after its delay.
d = run("retries", "ads-retries.txt", 1, 1, extra_lines=["tap adCloseButton", "wait 1", "dump"])
if len(d) == 5:
    third, fourth, early, late, closed = d
    check("retries", third["cover"] is None, "an interstitial before the fourth retry")
    check("retries", fourth["cover"] and fourth["cover"]["kind"] == "interstitial",
          "no interstitial on the fourth retry")
    check("retries", "adCloseButton" not in early["buttons"], "closable before its delay")
    check("retries", "adCloseButton" in late["buttons"], "not closable after its delay")
    check("retries", closed["cover"] is None and closed["timeScale"] == 1, "not closed")
    check("retries", closed["sounds"].get("click", 0) > late["sounds"].get("click", 0),
          "the close button made no click")

# Level 10 asks for a review; "later" and "Rate app" answer it.
d = run("review", "ads-review.txt", 1, 10)
if len(d) == 3:
    asked, later, rated = d
    check("review", asked["dialog"] and asked["dialog"]["title"] == "Enjoying Plumtrel?",
          "no review dialog")
    check("review", [b["name"] for b in asked["dialog"]["buttons"]] ==
          ["rateButton", "laterButton", "noButton"], "the dialog's buttons")
    check("review", asked["timeScale"] == 0, "the game ran under the dialog")
    check("review", logged(later, "Later Button pressed") and later["dialog"] is None, "later")
    check("review", later["sounds"].get("click", 0) > asked["sounds"].get("click", 0),
          "the dialog's button made no click")
    check("review", logged(rated, "Rate Button pressed") and any(
        line.startswith("would open https://") for line in
        rated["log"]), "the store address was not recorded")

# With the ads off the same scripts end cleanly, without a cover.
off = {"adAppKey": ""}
for name, script, seed, level in [("off-continue", "ads-continue.txt", 1, 1),
                                  ("off-retries", "ads-retries.txt", 1, 1)]:
    d = run(name, script, seed, level, services=off)
    check(name, d and all(dump["cover"] is None and dump["timeScale"] == 1 for dump in d),
          "a cover with the ads off")
    if name == "off-continue" and d:
        check(name, d[-1]["isOver"], "the continue without a video did not end the run")

for failure in failures:
    print("FAIL", failure)
sys.exit(1 if failures else 0)
