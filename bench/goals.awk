# Compares a run's tables with bench/README.md's:
#   awk [-v rows=1] -f bench/goals.awk bench/README.md TABLES...
# Each goal sits in a row's last cell as "<goal>: met" or "<goal>: missed",
# several joined by "; ". Fails (exit 1) for a goal that the README's row
# claims as met and the run's row misses or no longer states. With rows=1
# it also fails when the README has a row the run does not make, or lacks
# one that it makes: its tables are written by a whole run of bench/run.sh,
# not by hand.

function trim(s) { gsub(/^ +| +$/, "", s); return s }

# A table's body row: its label and its last cell.
function parse(line,   cells, n) {
  if (line !~ /^\| / || line ~ /^\| Row \|/) return 0
  n = split(line, cells, " \\| ")
  label = trim(substr(cells[1], 3))
  target = cells[n]
  sub(/ *\|$/, "", target)
  target = trim(target)
  return 1
}

FNR == 1 { ++file }

file == 1 {
  if (parse($0)) { claimed[label] = target; inReadme[label] = 1 }
  next
}

# A goal's name: its cell less the verdict, and less a limit that the run
# works out from another figure ("≤ 1.5 × plain + 16 = 466").
function goalName(g) { sub(/: (met|missed)$/, "", g); sub(/ = [0-9,.]+$/, "", g); return g }

parse($0) {
  inRun[label] = 1
  if (!(label in claimed)) next
  n = split(target, now, "; ")
  for (i = 1; i <= n; ++i) verdictOf[goalName(now[i])] = now[i]
  m = split(claimed[label], then, "; ")
  for (i = 1; i <= m; ++i) {
    if (then[i] !~ /: met$/) continue
    name = goalName(then[i])
    if (!(name in verdictOf)) {
      print "goal gone: " label ": " then[i] " (bench/README.md), not in the run's row" > "/dev/stderr"
      bad = 1
    } else if (verdictOf[name] ~ /: missed$/) {
      print "goal missed: " label ": " verdictOf[name] " (bench/README.md: " then[i] ")" > "/dev/stderr"
      bad = 1
    }
  }
  split("", verdictOf)
}

END {
  if (rows) {
    for (label in inReadme) {
      if (!(label in inRun)) {
        print "bench/README.md has a row that the run does not make: " label > "/dev/stderr"
        stale = 1
      }
    }
    for (label in inRun) {
      if (!(label in inReadme)) {
        print "bench/README.md lacks a row that the run makes: " label > "/dev/stderr"
        stale = 1
      }
    }
    if (stale) print "bench/README.md's tables are written by bench/run.sh: run it whole" > "/dev/stderr"
  }
  exit bad || stale
}
