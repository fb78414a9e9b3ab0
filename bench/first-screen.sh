# Sourced by the benches: first_screen_runs PROGRAM RUNS PREPARE DATA CONFIG SHOT LABEL runs
# PREPARE, then PROGRAM --screenshot SHOT with the data home DATA and the config home CONFIG,
# RUNS times; prints "LABELrun I: N ms" for each and leaves the median of the first-screen times
# in first_screen_median.
first_screen_runs() {
  fs_program=$1
  fs_runs=$2
  fs_prepare=$3
  fs_data=$4
  fs_config=$5
  fs_shot=$6
  fs_label=$7
  fs_times=""
  fs_i=0
  while [ "$fs_i" -lt "$fs_runs" ]; do
    "$fs_prepare"
    fs_line=$(XDG_DATA_HOME="$fs_data" XDG_CONFIG_HOME="$fs_config" \
      "$fs_program" --screenshot "$fs_shot" 2>/dev/null | tail -n 1)
    fs_ms=${fs_line#first-screen: ms=}
    echo "${fs_label}run $fs_i: $fs_ms ms"
    fs_times="$fs_times $fs_ms"
    fs_i=$((fs_i + 1))
  done
  first_screen_median=$(printf '%s\n' $fs_times | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
}
