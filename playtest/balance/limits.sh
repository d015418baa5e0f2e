#!/usr/bin/env bash
# Sets "LevelTime" and "LevelBleeding" from the surgeon's measured runs by the rule of docs/balance.md. It names each
# slot that has no won run, whose limits stay as they were, and each countdown that ran out on the surgeon: his
# slowest runs there are missing, so that countdown wants raising and measuring again.
#     playtest/balance/limits.sh [RUNS]   (default playtest/balance/runs.txt)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-$root/playtest/balance/runs.txt}
tables=$root/resources/tables
for table in LevelTime LevelBleeding; do
    awk -v table="$table" -v old="$tables/$table.txt" -F'\t' '
        BEGIN { while ((getline line < old) > 0) limit[n++] = line }
        /^#/ || $1 == "slot" { next }
        $3 == "BattleFieldHospital" && $5 != "true" && $7 == 0 && table == "LevelTime" {
            print "slot " $1 ", seed " $2 ": the countdown ran out on the surgeon" > "/dev/stderr"
        }
        $5 == "true" {
            won[$1] = 1
            if ($8 > slowest[$1]) slowest[$1] = $8
            if ($9 > bleeding[$1]) bleeding[$1] = $9
            if ($3 == "BattleFieldHospital") countdown[$1] = 1
        }
        function up(x) { return x == int(x) ? x : int(x) + 1 }
        END {
            for (slot = 0; slot < n; slot++) {
                if (!won[slot]) { print table ": slot " slot " has no won run, its limit stays " limit[slot] > "/dev/stderr"; continue }
                share = 2 - 0.7 * slot / (n - 1)
                if (table == "LevelTime") {
                    if (countdown[slot] && share < 1.5) share = 1.5
                    limit[slot] = up(share * slowest[slot] / 5) * 5
                } else {
                    limit[slot] = up(share * bleeding[slot]) + 2
                }
            }
            for (slot = 0; slot < n; slot++) printf "%s%s", limit[slot], slot + 1 < n ? "\n" : ""
        }' "$runs" >"$tables/$table.txt.new"
    mv "$tables/$table.txt.new" "$tables/$table.txt"
done
