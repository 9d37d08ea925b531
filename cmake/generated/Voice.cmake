# The voice clips: generated/Voice/NAME.wav for each row of the table of lines.

set(voice_lines ${CMAKE_SOURCE_DIR}/assets/sounds/voice-lines.txt)
set(voice_script ${CMAKE_SOURCE_DIR}/scripts/make-voice.sh)
set(voice_stamp ${TALVANE_GENERATED_DIR}/Voice.stamp)

add_custom_command(
  OUTPUT ${voice_stamp}
  COMMAND ${voice_script} ${voice_lines} ${TALVANE_GENERATED_DIR}/Voice
  COMMAND ${CMAKE_COMMAND} -E touch ${voice_stamp}
  DEPENDS ${voice_lines} ${voice_script}
  COMMENT "Speaking the voice lines"
  VERBATIM)
add_custom_target(voice DEPENDS ${voice_stamp})
add_dependencies(assets voice)
