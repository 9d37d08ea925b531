#!/usr/bin/env bash
# Usage: scripts/make-voice.sh TABLE FOLDER
# Speaks each "name = words" row of the table into FOLDER/name.wav, unhurried and on a level pitch.
set -euo pipefail
table=$1
folder=$2

mkdir -p "$folder"
rm -f "$folder"/*.wav
grep -E '^[a-z_]+ = ' "$table" | while read -r name _ words; do
  flite -voice slt --setf duration_stretch=1.05 --setf int_f0_target_mean=165 --setf int_f0_target_stddev=16 \
    -t "$words" -o "$folder/$name.wav"
done
