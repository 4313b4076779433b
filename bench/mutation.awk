# The mutation table: from the "key value..." lines that run.sh collects,
# the whole mutation run of the sensor example's module (after
# bench/format.awk). -v goal=SECONDS is the goal for the whole run.

{ v[$1] = $2; w[$1] = $3 }

END {
  print "| Row | Mutants | Wall, 2 jobs | Mutants per second | Target |"
  print "|---|--:|--:|--:|---|"
  s = ("mutation/sensor" in v) ? v["mutation/sensor"] : ""
  n = ("mutation/sensor" in w) ? w["mutation/sensor"] : ""
  rate = (s != "" && s > 0) ? commas(n / s) : "—"
  seconds = s == "" ? "—" : sprintf("%.2f s", s)
  n = n == "" ? "—" : n
  printf "| Sensor example, every mutant of `Hygro.cpp`: whole mutation run | %s | %s | %s | < %d s: %s |\n", n, seconds, rate, goal, verdict(s, s < goal)
}
