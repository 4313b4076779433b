# Turns the "key value..." lines that run.sh collects into the main markdown
# table (after bench/format.awk). -v sizes="1 10 ..." names the stress rows
# to print; a figure that the run left out (GoogleMock's largest N in a
# quick run) shows as "—".

function row(what, ours, theirs, r, wallOurs, wallTheirs, target) {
  printf "| %s | %s | %s | %s | %s | %s | %s |\n", what, ours, theirs, r,
         wallOurs, wallTheirs, target
}

{ v[$1] = $2; w[$1] = $3 }

END {
  print "| Row | Ours: instructions | GoogleMock: instructions | Ours / GoogleMock | Ours: wall | GoogleMock: wall | Target |"
  print "|---|--:|--:|--:|--:|--:|---|"

  for (i = 1; i <= 2; ++i) {
    link = i == 1 ? "dynamic" : "static"
    e = v["run/empty/" link]; o = v["run/ours/" link]; g = v["run/gmock/" link]
    we = i == 1 ? wall(v["wall/ours/run/empty"]) : "—"
    row("Empty `int main`, " link " link: whole run", commas(e), commas(e), "—", we, we, "")
    row("Test program, " link " link: whole run", commas(o), commas(g), ratio(o, g),
        i == 1 ? wall(v["wall/ours/run/program"]) : "—",
        i == 1 ? wall(v["wall/gmock/run/program"]) : "—", "")
    row("Test program, " link " link: beyond the empty program", commas(o - e),
        commas(g - e), ratio(o - e, g - e), "—", "—",
        "≤ 8,000: " verdict(o - e, o - e <= 8000))
    if (i == 1) {
      e = v["own/empty/dynamic"]; o = v["own/ours/dynamic"] - e; g = v["own/gmock/dynamic"] - e
      row("… of which in the program's own code (not libc, not the loader)",
          commas(o), commas(g), ratio(o, g), "—", "—", "")
    }
  }

  # The one-queue rows have a table of their own (queue.awk).
  n = split(sizes, size, " ")
  for (k = 1; k <= n; ++k) {
    N = size[k]
    o = v["ours/stress/spread/" N] / N
    g = ("gmock/stress/spread/" N) in v ? v["gmock/stress/spread/" N] / N : ""
    wo = v["wall/ours/stress/spread/" N]; wg = v["wall/gmock/stress/spread/" N]
    row("Expectations, spread over all five functions, N = " N ": per expectation",
        count(o), g == "" ? "—" : count(g), g == "" ? "—" : ratio(o, g),
        wo == "" ? "—" : wall(wo / N), wg == "" ? "—" : wall(wg / N), "")
  }

  split("number_pass number_fail memory_pass memory_fail string_pass string_fail", checks, " ")
  split("UnityAssertEqualNumber,UnityAssertEqualMemory over 1 KiB,UnityAssertEqualString", names, ",")
  for (c = 1; c <= 6; ++c) {
    key = checks[c]
    o = v["ours/check/" key] / 100
    what = names[int((c + 1) / 2)] (c % 2 ? ", passing" : ", failing") ": per call"
    row(what, count(o), "—", "—", wall(v["wall/ours/check/" key]), "—",
        c == 1 ? "< 10: " verdict(o, o < 10) : "")
  }

  for (i = 1; i <= 2; ++i) {
    p = i == 1 ? "empty" : "ours"
    label = i == 1 ? "Empty `int main`" : "Test program"
    row(label ": heap allocations (bytes)",
        v["heap/" p] " (" commas(w["heap/" p]) ")",
        i == 1 ? v["heap/empty"] " (" commas(w["heap/empty"]) ")" : v["heap/gmock"] " (" commas(w["heap/gmock"]) ")",
        i == 1 ? "—" : ratio(v["heap/ours"], v["heap/gmock"]), "", "", "")
  }
}
