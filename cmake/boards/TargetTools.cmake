# board_missing_tools(<var>): sets <var> to a text naming each tool that the
# target tests need but this machine lacks, with its Debian package, or to
# an empty text. Looked up afresh on every call: nothing is cached, so
# tools installed later are found.
set(BOARD_PACKAGES gcc-arm-none-eabi libnewlib-arm-none-eabi qemu-system-arm)

function(board_missing_tools result)
  set(missing)
  find_program(arm_gcc arm-none-eabi-gcc NO_CACHE)
  if(NOT arm_gcc)
    list(APPEND missing "arm-none-eabi-gcc (gcc-arm-none-eabi)")
  else()
    # Without newlib the driver answers the bare file name.
    execute_process(COMMAND ${arm_gcc} -print-file-name=rdimon.specs
                    OUTPUT_VARIABLE specs OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${specs}")
      list(APPEND missing "newlib's rdimon.specs (libnewlib-arm-none-eabi)")
    endif()
  endif()
  find_program(qemu qemu-system-arm NO_CACHE)
  if(NOT qemu)
    list(APPEND missing "qemu-system-arm")
  endif()
  list(JOIN missing ", " missing)
  set(${result} "${missing}" PARENT_SCOPE)
endfunction()

# The line that says the target tests are skipped, and why.
function(board_skip_message result missing)
  list(JOIN BOARD_PACKAGES " " packages)
  set(${result} "Cortex-M3 target tests skipped: ${missing} not found. Install with: apt-get install --no-install-recommends ${packages}" PARENT_SCOPE)
endfunction()
