#!/usr/bin/env python3
"""Prints the speed goals of the program against one run of the benchmarks.

Reads the Google Benchmark JSON files of a folder (one per benchmark
program, named after it) and prints one line per goal: the figure over the
repetitions of the run, its minimum and its median, the goal, PASS or FAIL
and the machine's load average (one minute) when the program that measured
it began. A goal is judged on the minimum: for a pair timed in turn within
one benchmark, its quietest repetition; for a ratio of two benchmarks, the
ratio of their minima (the medians' ratio is shown beside it). Exits with 1
when a goal fails or a figure is missing.
"""

import json
import statistics
import sys
from pathlib import Path

SECONDS_PER_UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


class Figure:
    """One goal's measure: the figure at the minimum and at the median."""

    def __init__(self, low, middle, text_of):
        self.low, self.middle, self.text_of = low, middle, text_of

    def texts(self):
        return self.text_of(self.low), self.text_of(self.middle)


def ratio_text(pair):
    slow, fast = pair
    return f"{slow / fast:.2f}x ({duration(slow)} / {duration(fast)})"


class Ratio:
    """The slower benchmark may take at most `limit` times the other (only
    reported when `limit` is None)."""

    def __init__(self, text, program, slow, fast, limit, per=None):
        self.text, self.program = text, program
        self.slow, self.fast, self.limit, self.per = slow, fast, limit, per

    def measure(self, times):
        slow = times.get((self.program, self.slow), self.per)
        fast = times.get((self.program, self.fast), self.per)
        if slow is None or fast is None:
            return None
        low, middle = (slow[0], fast[0]), (slow[1], fast[1])
        return Figure(low, middle, ratio_text), low[0] / low[1]


class PairedRatio:
    """Two steps timed in turn within one benchmark, each in a counter of
    seconds per iteration: the first may take at most `limit` times the
    second (only reported when `limit` is None), in the repetition where the
    two together took least; the median is that of the repetitions'
    ratios."""

    def __init__(self, text, program, name, slow, fast, limit):
        self.text, self.program, self.name = text, program, name
        self.slow, self.fast, self.limit = slow, fast, limit

    def measure(self, times):
        runs = times.runs.get((self.program, self.name))
        if not runs:
            return None
        quiet = min(runs, key=lambda run: run[self.slow] + run[self.fast])
        pairs = sorted(((run[self.slow], run[self.fast]) for run in runs),
                       key=lambda pair: pair[0] / pair[1])
        low = (quiet[self.slow], quiet[self.fast])
        return Figure(low, pairs[(len(pairs) - 1) // 2], ratio_text), low[0] / low[1]


class Time:
    """The slowest of the benchmarks may take at most `limit` seconds."""

    def __init__(self, text, program, names, limit):
        self.text, self.program, self.names, self.limit = text, program, names, limit

    def measure(self, times):
        found = [times.get((self.program, name)) for name in self.names]
        if not found or None in found:
            return None
        low = max(pair[0] for pair in found)
        return Figure(low, max(pair[1] for pair in found), duration), low

    def passes(self, value):
        return value < self.limit

    def limit_text(self):
        return f"< {duration(self.limit)}"


class StepTime(Time):
    """A step timed within one benchmark, in a counter of seconds per
    iteration, may take at most `limit` seconds in its quickest
    repetition."""

    def __init__(self, text, program, name, step, limit):
        self.text, self.program, self.name = text, program, name
        self.step, self.limit = step, limit

    def measure(self, times):
        runs = times.runs.get((self.program, self.name))
        if not runs:
            return None
        steps = [run[self.step] for run in runs]
        low = min(steps)
        return Figure(low, statistics.median(steps), duration), low


class Reported:
    """A figure shown beside the goals, with no limit of its own."""

    limit = None

    def __init__(self, text, program, name):
        self.text, self.program, self.name = text, program, name

    def measure(self, times):
        found = times.get((self.program, self.name))
        return None if found is None else (Figure(found[0], found[1], duration), found[0])


def is_reported(goal):
    """True for a figure shown beside the goals, with no limit of its own."""
    return goal.limit is None


def passes(goal, value):
    return goal.passes(value) if isinstance(goal, Time) else value <= goal.limit


def limit_text(goal):
    if is_reported(goal):
        return "reported"
    return goal.limit_text() if isinstance(goal, Time) else f"<= {goal.limit}x"


def duration(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


GOALS = [
    Ratio("Portfolio parse from bytes in memory, without the final pass, vs raw read",
          "PortfolioBench", "ParseFromMemory", "RawRead", 10),
    Ratio("Portfolio load with the final pass vs raw read",
          "PortfolioBench", "Load", "RawRead", 20),
    PairedRatio("Portfolio save through TFileSaver vs raw safe write, in turn",
                "PortfolioBench", "SaveBesideRawSafeWrite", "save", "raw", 3),
    Ratio("Portfolio load of the sample file (Smith.ac7) vs raw read",
          "PortfolioBench", "LoadSample", "RawReadSample", 20),
    Ratio("Companies load (500 x 780) vs raw read",
          "CompaniesBench", "Load/names:500/resort:0", "RawRead", 3),
    Ratio("Companies load of the sample file (Smith.pr7) vs raw read",
          "CompaniesBench", "LoadSample", "RawReadSample", 3),
    PairedRatio("Companies save through TFileSaver vs raw safe write, in turn",
                "CompaniesBench", "SaveBesideRawSafeWrite", "save", "raw", 3),
] + [
    Ratio(f"ComputeAll, 2,500 vs 250 transactions, {shape}",
          "PortfolioBench", f"ComputeAll/transactions:2500/securities:{securities}",
          f"ComputeAll/transactions:250/securities:{securities}", 12)
    for securities, shape in ((500, "spread over 500 securities"),
                              (50, "on 50 securities"), (10, "on 10 securities"),
                              (1, "on 1 security"))
] + [
    Ratio("Download-list look-up, 6,000 vs 600 entries, per look-up",
          "DownloadListBench", "LookUpEveryCode/entries:6000", "LookUpEveryCode/entries:600",
          2, per="lookups"),
    Ratio("Transactions report, 2,500 vs 250 transactions (500 vs 50 securities)",
          "PortReportsBench", "BM_TransactionsReport/transactions:2500",
          "BM_TransactionsReport/transactions:250", 12),
] + [
    Ratio(f"Current summary ({what}), 500 vs 50 securities (2,500 vs 250 transactions)",
          "PortReportsBench", f"BM_CurrentSummary/upToDate:{upToDate}/transactions:2500",
          f"BM_CurrentSummary/upToDate:{upToDate}/transactions:250", 12)
    for upToDate, what in ((0, "all entries"), (1, "up to a date"))
] + [
] + [
    Ratio(f"Chart {name}, 780 vs 78 dates", "PlotItemsBench", f"{name}/dates:780",
          f"{name}/dates:78", 12)
    for name in [f"Compute/{c}" for c in (
        "SimpleAverage", "ExponentialAverage", "TriangularAverage", "WeightedAverage",
        "BollingerBand", "RateOfChange", "Momentum", "RelativeStrength", "Macd", "Meisels",
        "WilliamsR", "Stochastic", "Volatility")] + ["Walk/PointFigure", "Walk/Kagi"]
] + [
    Time("Chart of 700 x 400 over 780 dates: ranges + paint", "ChartPaintBench",
         ["RecalcAndPaint/dates:780"], 0.003),
    Ratio("Chart ranges + paint, 780 vs 78 dates", "ChartPaintBench",
          "RecalcAndPaint/dates:780", "RecalcAndPaint/dates:78", 12),
    Time("Chart screen of five charts, 1000 x 700 over 780 dates: full repaint",
         "ChartScreenBench", ["PaintScreen/dates:780"], 0.016),
    Time("Chart screen of five charts: border-drag step (layout + repaint)",
         "ChartScreenBench", ["BorderDragStep/dates:780"], 0.016),
    Time("Chart screen of five charts: line-drag step (tools + overlay)",
         "ChartScreenBench", ["LineDragStep/dates:780"], 0.016),
    Time("Chart window of five charts over 780 dates: an average toggled (one chart drawn)",
         "ChartWindowBench", ["ToggleAverage/dates:780"], 0.016),
    Reported("Chart window: a setter given unchanged settings (nothing drawn)",
             "ChartWindowBench", "UnchangedSetter/dates:780"),
    Time("Chart window of five charts: one step of the date scroll", "ChartWindowBench",
         ["ScrollStep/dates:780"], 0.016),
    Time("Chart window of five charts: made active after another window and back",
         "ChartWindowBench", ["ActivateWindow/dates:780"], 0.016),
    Reported("Chart screen full repaint over 78 dates", "ChartScreenBench",
             "PaintScreen/dates:78"),
    Ratio("Chart screen full repaint, 780 vs 78 dates", "ChartScreenBench",
          "PaintScreen/dates:780", "PaintScreen/dates:78", 12),
    Time("Report one-screen repaint", "ReportBench", ["BM_Repaint"], 0.016),
    Time("Bank transactions report of 2,500 entries built", "BankBench",
         ["BM_BankTransactionsReport"], 0.016),
    Time("Company prices report of 780 dates rebuilt in its window + one paint",
         "CompReportBench", ["PricesReportRebuilt"], 0.016),
    Time("Company names report of 500 names rebuilt in its window + one paint",
         "CompReportBench", ["NamesReportRebuilt"], 0.016),
    Time("Current summary of 500 securities, 2,500 transactions (all entries, up to a date)",
         "PortReportsBench", ["BM_CurrentSummary/upToDate:0/transactions:2500",
                              "BM_CurrentSummary/upToDate:1/transactions:2500"], 0.016),
    PairedRatio("Historic summary of a tax year (500 securities, 2,500 transactions), restore "
                "included, vs one ComputeAll, in turn",
                "PortReportsBench", "HistoricSummaryBesideComputeAll", "historic", "computeAll", 2.5),
    Time("Transactions report of 2,500 transactions built", "PortReportsBench",
         ["BM_TransactionsReport/transactions:2500"], 0.016),
    Time("Securities list of 500 securities built (by name, grouped by type)",
         "SecuritiesReportBench", ["BM_SecuritiesReport/order:0", "BM_SecuritiesReport/order:1"],
         0.016),
    Time("Dividends report of 2,500 dividends built, divided by dividend type",
         "PortReportsBench", ["BM_DividendsReport"], 0.016),
    PairedRatio("Associated files summary of 20 + 20 files vs their 40 summary reads, in turn",
                "AssocFilesBench", "BuildBesideSummaryReads", "build", "reads", 1.5),
    Time("Balance after the first of 2,500 bank entries", "BankBench",
         ["BM_BalanceAfterFirstRow"], 0.001),
    PairedRatio("Save report to file (transactions report of 2,500) vs the report control's "
                "export, in turn",
                "ReportBench", "SaveBesideControlExport", "save", "export", 1.1),
    Time("Main window: every item's state read again (slowest of unchanged, changing)",
         "MainWindowBench", ["UpdateCommands/changing:0", "UpdateCommands/changing:1"], 0.0005),
    Time("Main window: a grid's cursor move shown in the status bar, with its repaint",
         "MainWindowBench", ["ShowGridPosition"], 0.0005),
    Time("Main window: the recent-file menus rebuilt from three full lists",
         "MainWindowBench", ["RebuildRecentMenus"], 0.005),
    PairedRatio("Full Portfolio opened through File -> Open vs bare load, in turn",
                "MainWindowBench", "OpenBesideBareLoad", "open", "load", 1.2),
    Time("Grid of 10,000: page down + paint", "GridBench", ["PageDownAndPaint"], 0.016),
    Time("Grid of 10,000: sort + paint (slowest of name, date, price)", "GridBench",
         [f"SortAndPaint/column:{column}" for column in (0, 1, 2)], 0.016),
    Ratio("Transactions window: a screen of rows filled over 2,500 vs 25 transactions",
          "EntryWindowBench", "FillScreen/records:2500", "FillScreen/records:25", 2),
    Time("Entry window of 500 securities: sort + refill + paint", "EntryWindowBench",
         ["SortAndRefillSecurities"], 0.016),
    Time("Transactions window of 2,500: opened (layout, first fill, paint)", "TransactionsBench",
         ["OpenWindow"], 0.016),
    Time("Transactions window of 2,500: date sort + refill + paint", "TransactionsBench",
         ["DateSortAndRefill"], 0.016),
    Time("Transaction added through the posting service (date order, holdings, totals)",
         "TransactionsBench", ["AddThroughPosting"], 0.016),
    Time("Dividend added to a full file through the posting service (slowest of scrip, repaid)",
         "DividendsBench", ["AddDividend/scrip", "AddDividend/repaid"], 0.016),
    Time("Company prices window over 500 names x 780 dates opened: layout, fill, paint",
         "CompEntryBench", ["OpenPricesWindow"], 0.016),
    Time("Company prices window: a page of names or dates scrolled + paint (slowest)",
         "CompEntryBench", ["ScrollPage/dates:0", "ScrollPage/dates:1"], 0.016),
    Time("Company prices window: sort by code + refill + paint", "CompEntryBench",
         ["SortPricesByCode"], 0.016),
    Time("Copy of 780 prices into a name of a full Companies file + prices window reload + "
         "paint", "CopyPricesBench", ["CopyWithReload/newDates:0/iterations:8"], 0.016),
    Time("The same copy adding 780 new dates to the full file (every old date pushed out)",
         "CopyPricesBench", ["CopyWithReload/newDates:1/iterations:8"], 0.016),
    Time("Company names window of 500 names: sort + refill + paint", "CompEntryBench",
         ["SortAndRefillNames"], 0.016),
    Time("Price adjustment over 780 dates of the full Companies file + prices window reload "
         "+ paint", "AdjustmentsBench", ["AdjustAndReload"], 0.016),
    PairedRatio("Portfolio folder price update (50 files of 100 securities, list of 5,000) "
                "vs plain load + save of the same files, in turn", "UpdatePortPricesBench",
                "FolderBesidePlainLoop", "update", "plain", 1.5),
    PairedRatio("Companies folder price update (50 files of 100 names x 780 dates, list of "
                "5,000) vs plain load + save of the same files, in turn", "UpdateCompPricesBench",
                "FolderBesidePlainLoop", "update", "plain", 1.5),
    PairedRatio("Complete update of one day (list of 6,000 sorted by code, Companies series of "
                "6,000 names x 260 dates, 20 Portfolio files, 6,000-line OCHLV file from a local "
                "server) vs bare libcurl fetch + plain load + save of the same files, in turn",
                "CompleteUpdateBench", "CompleteUpdateBesidePlainWork/iterations:4/real_time", "update",
                "plain", 1.5),
    Ratio("Price file read into a list in code order, 6,000 vs 3,000 lines, per line",
          "CompleteUpdateBench", "ReadPriceFile/lines:6000", "ReadPriceFile/lines:3000", 1.2,
          per="lines"),
    Time("Download-list window of 6,000 entries opened through the controller, first page "
         "painted", "DownloadListWindowBench", ["OpenWindow"], 0.100),
    Time("Download-list window of 6,000 entries: Page Down + paint", "DownloadListWindowBench",
         ["ScrollPage"], 0.016),
    Time("Download-list window: a typed price committed (stored in the list file) + paint",
         "DownloadListWindowBench", ["TypePrice"], 0.016),
    PairedRatio("Download list \"Update list\" of a 6,000-line price file with the window showing "
                "vs the same run headless, in turn", "DownloadListWindowBench",
                "UpdateListBesideHeadless/real_time", "window", "headless", 1.2),
    Time("Portfolio Update window of 500 securities: a typed price with its row, marks, "
         "total line and paint", "UpdatePortPricesBench", ["TypePrice"], 0.016),
    Time("Options dialog opened until its first page is shown (slowest of Operation, "
         "Presentation)", "OptionsDialogsBench",
         ["OpenDialog/presentation:0", "OpenDialog/presentation:1"], 0.150),
    Time("Options tab change: old page freed, new one made and filled (slowest)",
         "OptionsDialogsBench", ["TabChange/presentation:0", "TabChange/presentation:1"], 0.030),
    Time("Font list of 400 families filled and sorted", "OptionsDialogsBench",
         ["FontListOf400"], 0.030),
    Reported("Start to a usable main window with the full Portfolio named on the command line, "
             "the splash's minimum time included", "ProgramLifeBench",
             "BM_StartWithFileToUsableWindow/splashMinimum:1/iterations:1"),
    Reported("The same start without the splash's minimum time", "ProgramLifeBench",
             "BM_StartWithFileToUsableWindow/splashMinimum:0"),
    Ratio("The same start without the splash's minimum time vs reading its files",
          "ProgramLifeBench", "BM_StartWithFileToUsableWindow/splashMinimum:0",
          "BM_StartFilesRead", None),
    Reported("Five-chart screen rendered into its 1000 x 700 printed picture", "PictureBench",
             "BM_RenderPicture"),
    Time("PNG of that 1000 x 700 chart picture", "PictureBench", ["BM_EncodePng"], 0.050),
] + [
    goal
    for reader, name in (("BM_BuildNameIndex/{}/dated:0", "Names index of 200 Companies files"),
                         ("BM_BuildNameIndex/{}/dated:1", "Names index at a middle date"),
                         ("BM_ReadCompaniesPage/{}", "Name check Companies page of the same files"))
    for goal in [
        Ratio(f"{name}, {words}, vs reading each file whole", "NameIndexBench",
              reader.format(state), f"BM_WholeRead/{state}", 2.5)
        for state, words in (("written", "files just written"),
                             ("readBack", "files read back from the disc"))
    ] + [
        Time(f"{name}, files in the system's cache (slowest of just written, read back)",
             "NameIndexBench", [reader.format("written"), reader.format("readBack")], 0.016),
        Ratio(f"{name}, cold (files and cache out of the system's cache, program started "
              "afresh), vs reading each file whole, cold", "NameIndexBench",
              reader.format("cold"), "BM_WholeRead/cold", 2),
    ]
] + [
    Ratio(f"Names index with every file changed since the last build, {words}, vs reading "
          "each file whole", "NameIndexBench", f"BM_BuildNameIndexAllChanged/{state}",
          f"BM_WholeRead/{state}", None)
    for state, words in (("written", "files just written"),
                         ("readBack", "files read back from the disc"), ("cold", "cold"))
] + [
    Time("Name check of 20,000 entries: a filter button with the grid refilled and painted",
         "NameIndexBench", ["BM_NameCheckFilter"], 0.016),
    Time("Name check of 20,000 entries: a sort by another column with the grid painted",
         "NameIndexBench", ["BM_NameCheckSort"], 0.016),
    Time("Name picker opened over 6,000 entries: sorted, filled, shown and painted",
         "NameIndexBench", ["BM_PickerFill"], 0.016),
    Time("Name picker letter click over 6,000 entries", "NameIndexBench", ["BM_PickerLetter"],
         0.016),
    Reported("GIF of the same picture", "PictureBench", "BM_EncodeGif"),
    Reported("JPEG of the same picture", "PictureBench", "BM_EncodeJpeg"),
    Reported("Screen file: every record of a full screen written", "ScreenRecordsBench",
             "BM_WriteScreenRecords"),
    Reported("Screen file: every record of a full screen read", "ScreenRecordsBench",
             "BM_ReadScreenRecords"),
    PairedRatio("Backup of 200 x 1 MB + 100 MB vs cp --preserve=timestamps + sync of each "
                "file (both put every file on the disc)",
                "BackupBench", "BackupBesideCp/iterations:2", "backup", "cp_sync", 1.25),
    PairedRatio("Backup as above vs a plain cp --preserve=timestamps (reference: the cost of "
                "the flush itself)",
                "BackupBench", "BackupBesideCp/iterations:2", "backup", "cp", None),
    Time("Backup listing of a folder of 5,000 files with their sizes", "BackupBench",
         ["ListFolderOf5000"], 0.200),
    Reported("Screen file of five charts, all names at 780 dates: saved to the disc",
             "ChartScreenBench", "SaveScreenFile/dates:780"),
    Time("Screen file of five charts, all names at 780 dates: loaded and applied",
         "ChartScreenBench", ["LoadScreenFile/dates:780"], 0.100),
    PairedRatio("Custom screen file of five charts (780 dates) opened in a new custom screen "
                "window and shown vs the same window made and shown empty + the engine's load + "
                "one full paint, in turn",
                "CustomScreenBench", "OpenBesideBareWork/replace:0", "open", "bare", 1.2),
    StepTime("Custom screen file of five charts (780 dates) opened in a new custom screen window "
             "and shown", "CustomScreenBench", "OpenBesideBareWork/replace:0", "open", 0.016),
    PairedRatio("Another custom screen file loaded into the open custom screen window and shown "
                "vs the engine's load + one full paint, in turn",
                "CustomScreenBench", "OpenBesideBareWork/replace:1", "open", "bare", 1.2),
    Reported("The custom screen window alone made and shown (its widgets)", "CustomScreenBench",
             "MakeWindow"),
    PairedRatio("Chart saved as a 1600 x 1000 PNG through the chart window vs the PNG writer "
                "alone, in turn (the window's save renders the print look first)",
                "ChartPictureSaveBench", "SavePngBesideWriter", "window", "writer", None),
    PairedRatio("Chart saved as a 1600 x 1000 JPEG through the chart window vs the JPEG writer "
                "alone, in turn (the window's save renders the print look first)",
                "ChartPictureSaveBench", "SaveJpegBesideWriter", "window", "writer", None),
    PairedRatio("Chart saved as PNG through the chart window vs the chart screen's own save "
                "(render + writer), in turn", "ChartPictureSaveBench", "SavePngBesideWriter",
                "window", "screen", 1.1),
    PairedRatio("Chart saved as JPEG through the chart window vs the chart screen's own save "
                "(render + writer), in turn", "ChartPictureSaveBench", "SaveJpegBesideWriter",
                "window", "screen", 1.1),
    Time("Download settings of five sources and both connections read and written, passwords "
         "in the credential file", "DownloadSettingsBench", ["ReadAndWrite"], 0.005),
    Ratio("Download settings written vs the same bytes through the safe writer alone (the "
          "flush to the disc)", "DownloadSettingsBench", "Write", "RawSafeWrite", None),
]


class Repetitions:
    """The repetitions of every benchmark of one run, by program and name,
    and the load average when each program began."""

    def __init__(self, folder):
        self.runs, self.loads = {}, {}
        for path in sorted(Path(folder).glob("*.json")):
            program = path.stem.removeprefix("bench_")
            results = json.loads(path.read_text())
            load = results.get("context", {}).get("load_avg")
            if load:
                self.loads[program] = load[0]
            for run in results["benchmarks"]:
                if run.get("run_type") != "iteration" or run.get("error_occurred"):
                    continue
                self.runs.setdefault((program, run["run_name"]), []).append(run)

    def get(self, key, per=None):
        """The least and the median real time in seconds, divided by the
        counter `per`."""
        def seconds(run):
            time = run["real_time"] * SECONDS_PER_UNIT[run["time_unit"]]
            return time / run[per] if per else time
        runs = self.runs.get(key)
        if not runs:
            return None
        found = [seconds(run) for run in runs]
        return min(found), statistics.median(found)


def main(argv):
    if len(argv) != 2:
        print(f"usage: {argv[0]} FOLDER-OF-BENCHMARK-JSON", file=sys.stderr)
        return 2
    times = Repetitions(argv[1])
    width = max(len(goal.text) for goal in GOALS)
    failed = missing = 0
    if times.loads:
        loads = times.loads.values()
        print(f"Load average (one minute) as the programs began: {min(loads):.2f} to "
              f"{max(loads):.2f}")
    print(f"{'Goal':<{width}}  {'minimum':<32} {'median':<32} {'goal':<10} {'':<7} load")
    for goal in GOALS:
        result = goal.measure(times)
        load = times.loads.get(goal.program)
        load_text = f"{load:.2f}" if load is not None else ""
        if result is None:
            low, middle, verdict = "not measured", "", "MISSING" if is_reported(goal) else "FAIL"
            missing += is_reported(goal)
            failed += not is_reported(goal)
        else:
            figure, value = result
            low, middle = figure.texts()
            if is_reported(goal):
                verdict = ""
            else:
                verdict = "PASS" if passes(goal, value) else "FAIL"
                failed += verdict == "FAIL"
        print(f"{goal.text:<{width}}  {low:<32} {middle:<32} {limit_text(goal):<10} "
              f"{verdict:<7} {load_text}")
    goals = sum(not is_reported(goal) for goal in GOALS)
    print(f"{goals - failed} of {goals} goals met")
    return 1 if failed or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
