# The table of fault-proof programs. Each row: the stand-in source, its
# expected standard output and its expected exit status; paths are relative
# to this folder. Host and cross builds read the same rows.

# Application variants, each linked with the shipped test file and runner.
# The first row is the correct Application.
set(FaultApplications
  ../../src/Application.cpp              ../../test/expected/pass.txt         0
  application/RunWaits1000.cpp           expected/RunWaits1000.txt            1
  application/RunWaits500Twice.cpp       expected/RunWaits500Twice.txt        1
  application/RunWaitsZeroFirst.cpp      expected/RunWaitsZeroFirst.txt       1
  application/RunLedOnTwiceAtStart.cpp   expected/RunLedOnTwiceAtStart.txt    1
  application/RunLedOnAgainAtEnd.cpp     expected/RunLedOnAgainAtEnd.txt      1
  application/RunCallsLedInitFirst.cpp   expected/RunCallsLedInitFirst.txt    1
  application/RunLeavesOutLedOff.cpp     expected/RunLeavesOutLedOff.txt      1
  application/RunCallsLedOffFirst.cpp    expected/RunCallsLedOffFirst.txt     1
  application/RunMakesNoCall.cpp         expected/RunMakesNoCall.txt          1
  application/InitLeavesOutTimerInit.cpp expected/InitLeavesOutTimerInit.txt  1
  application/InitCallsTimerInitFirst.cpp expected/InitCallsTimerInitFirst.txt 1
  application/InitAlsoCallsLedOn.cpp     expected/InitAlsoCallsLedOn.txt      1
  application/InitMakesNoCall.cpp        expected/InitMakesNoCall.txt         1
  application/BothMakeNoCall.cpp         expected/BothMakeNoCall.txt          2
)

# Test files in place of test/TestApplication.cpp, each linked with the
# shipped runner and the correct Application: the runner's steps that the
# shipped tests never reach.
set(RunnerSuites
  suite/IgnoredTest.cpp                  expected/IgnoredTest.txt             0
  suite/SetUpFails.cpp                   expected/SetUpFails.txt              1
  suite/TearDownFails.cpp                expected/TearDownFails.txt           2
  suite/FirstFailureKeepsSecond.cpp      expected/FirstFailureKeepsSecond.txt 1
  suite/MocksAroundFixtures.cpp          expected/MocksAroundFixtures.txt     0
  suite/ResetTest.cpp                    expected/ResetTest.txt               1
  suite/FailureCountAbove255.cpp         expected/FailureCountAbove255.txt    255
)

# The rows of RunnerSuites that the table runner prints otherwise, since it
# verifies the mocks after tearDown, so that an expectation recorded there
# is verified too: stem, expected output, exit status.
set(TableRunnerOwnRows
  TearDownFails       expected/table/TearDownFails.txt       2
  MocksAroundFixtures expected/table/MocksAroundFixtures.txt 2
)

# Crashes and hangs on a host (signals), each in the first test of
# suite/CrashSuite.cpp: the actions of its setUp, body and tearDown, the
# runner's arguments (- for none), the expected output and exit status.
set(SignalCrashes
  NullWrite          Nothing        CrashNullWrite          Nothing        -            expected/NullWrite.txt          1
  BusError           Nothing        CrashBusError           Nothing        -            expected/BusError.txt           1
  DivideByZero       Nothing        CrashDivideByZero       Nothing        -            expected/DivideByZero.txt       1
  IllegalInstruction Nothing        CrashIllegalInstruction Nothing        -            expected/IllegalInstruction.txt 1
  Abort              Nothing        CrashAbort              Nothing        -            expected/Abort.txt              1
  StackOverflow      Nothing        CrashStackOverflow      Nothing        -            expected/StackOverflow.txt      1
  Hang               Nothing        Hang                    Nothing        --timeout=1  expected/Hang.txt               1
  CrashInSetUp       CrashNullWrite Nothing                 Nothing        -            expected/CrashInSetUp.txt       1
  CrashInTearDown    Nothing        Nothing                 CrashAbort     -            expected/CrashInTearDown.txt    1
  CrashAfterFailure  Nothing        FailCheck               CrashNullWrite -            expected/CrashAfterFailure.txt  1
  CrashThenHang      Nothing        CrashAbort              Hang           --timeout=1  expected/CrashThenHang.txt      1
  CrashThenKilled    Nothing        CrashAbort              KillProcess    -            expected/CrashThenKilled.txt    "Subprocess killed"
  ExitInTest         Nothing        ExitZero                Nothing        -            expected/ExitInTest.txt         1
  ExitAfterFailure   Nothing        FailCheck               ExitZero       -            expected/ExitAfterFailure.txt   1
  QuickExitInTest    Nothing        QuickExitZero           Nothing        -            expected/ExitInTest.txt         1
)

# What a test leaves behind that the next test's containment needs: the
# first test's body changes it, the second test's body then hangs or
# crashes. The fields: name, the two actions, the runner's arguments (-
# for none), the expected output and exit status.
set(SignalContainment
  MaskedAlarm        BlockAlarm        Hang               --timeout=1 expected/NextTestTimesOut.txt  1
  DefaultSegv        DefaultSegv       CrashNullWrite     -           expected/NextTestCrashes.txt   1
)

# CPU faults and hangs on a Cortex-M target, each in the first test of
# suite/CrashSuite.cpp with the faults of cpu/, as above. @symbol@ in an
# expected output stands for the address of that symbol of the program.
# ARMv7-M (Cortex-M3, Cortex-M4): the configurable faults and their causes.
# The boards' console writes each line as it ends, so in FaultThenKilled
# the note of the killed tearDown arrives as well.
set(CpuFaults
  ReadUnmapped         Nothing                   FaultReadUnmapped         Nothing            -           expected/cpu/ReadUnmapped.txt          1
  UndefinedInstruction Nothing                   FaultUndefinedInstruction Nothing            -           expected/cpu/UndefinedInstruction.txt  1
  UnalignedLoad        Nothing                   FaultUnalignedLoad        Nothing            -           expected/cpu/UnalignedLoad.txt         1
  DivideByZero         Nothing                   FaultDivideByZero         Nothing            -           expected/cpu/DivideByZero.txt          1
  ExecuteNever         Nothing                   FaultExecuteNever         Nothing            -           expected/cpu/ExecuteNever.txt          1
  Breakpoint           Nothing                   FaultBreakpoint           Nothing            -           expected/cpu/Breakpoint.txt            1
  Hang                 Nothing                   Hang                      Nothing            --timeout=1 expected/cpu/Hang.txt                  1
  FaultInSetUp         FaultUndefinedInstruction Nothing                   Nothing            -           expected/cpu/FaultInSetUp.txt          1
  FaultInTearDown      Nothing                   Nothing                   FaultReadUnmapped  -           expected/cpu/FaultInTearDown.txt       1
  FaultAfterFailure    Nothing                   FailCheck                 FaultUnalignedLoad -           expected/cpu/FaultAfterFailure.txt     1
  FaultThenHang        Nothing                   FaultDivideByZero         Hang               --timeout=1 expected/cpu/FaultThenHang.txt         1
  FaultAfterRun        Nothing                   FaultAtExit               Nothing            -           expected/cpu/FaultAfterRun.txt         131
  FaultThenKilled      Nothing                   FaultReadUnmapped         KillProcess        -           expected/cpu/FaultThenKilled.txt       137
  ExitInTest           Nothing                   ExitZero                  Nothing            -           expected/ExitInTest.txt                1
  ExitAfterFailure     Nothing                   FailCheck                 ExitZero           -           expected/ExitAfterFailure.txt          1
  QuickExitInTest      Nothing                   QuickExitZero             Nothing            -           expected/ExitInTest.txt                1
)
# ARMv6-M (Cortex-M0): every fault is a HardFault at its pc; no divide
# instruction, so no divide-by-zero row; QEMU runs code in the system
# region of an ARMv6-M core, so no execute-never row.
set(CpuFaultsArmv6m
  ReadUnmapped         Nothing                   FaultReadUnmapped         Nothing            -           expected/cpu-v6m/ReadUnmapped.txt         1
  UndefinedInstruction Nothing                   FaultUndefinedInstruction Nothing            -           expected/cpu-v6m/UndefinedInstruction.txt 1
  UnalignedLoad        Nothing                   FaultUnalignedLoad        Nothing            -           expected/cpu-v6m/UnalignedLoad.txt        1
  Breakpoint           Nothing                   FaultBreakpoint           Nothing            -           expected/cpu-v6m/Breakpoint.txt           1
  Hang                 Nothing                   Hang                      Nothing            --timeout=1 expected/cpu-v6m/Hang.txt                 1
  FaultInSetUp         FaultUndefinedInstruction Nothing                   Nothing            -           expected/cpu-v6m/FaultInSetUp.txt         1
  FaultInTearDown      Nothing                   Nothing                   FaultReadUnmapped  -           expected/cpu-v6m/FaultInTearDown.txt      1
  FaultAfterFailure    Nothing                   FailCheck                 FaultUnalignedLoad -           expected/cpu-v6m/FaultAfterFailure.txt    1
  FaultThenHang        Nothing                   FaultUnalignedLoad        Hang               --timeout=1 expected/cpu-v6m/FaultThenHang.txt        1
  FaultAfterRun        Nothing                   FaultAtExit               Nothing            -           expected/cpu-v6m/FaultAfterRun.txt        131
  FaultThenKilled      Nothing                   FaultReadUnmapped         KillProcess        -           expected/cpu-v6m/FaultThenKilled.txt      137
  ExitInTest           Nothing                   ExitZero                  Nothing            -           expected/ExitInTest.txt                   1
  ExitAfterFailure     Nothing                   FailCheck                 ExitZero           -           expected/ExitAfterFailure.txt             1
  QuickExitInTest      Nothing                   QuickExitZero             Nothing            -           expected/ExitInTest.txt                   1
)

# RISC-V (RV32, machine mode): every exception with its cause, and the
# faulting address where mtval holds one; no division trap, and QEMU does
# a misaligned load without one.
set(CpuFaultsRiscv
  ReadUnmapped         Nothing                   FaultReadUnmapped         Nothing            -           expected/riscv/ReadUnmapped.txt         1
  WriteUnmapped        Nothing                   FaultWriteUnmapped        Nothing            -           expected/riscv/WriteUnmapped.txt        1
  UndefinedInstruction Nothing                   FaultUndefinedInstruction Nothing            -           expected/riscv/UndefinedInstruction.txt 1
  Breakpoint           Nothing                   FaultBreakpoint           Nothing            -           expected/riscv/Breakpoint.txt           1
  Hang                 Nothing                   Hang                      Nothing            --timeout=1 expected/riscv/Hang.txt                 1
  FaultInSetUp         FaultUndefinedInstruction Nothing                   Nothing            -           expected/riscv/FaultInSetUp.txt         1
  FaultInTearDown      Nothing                   Nothing                   FaultReadUnmapped  -           expected/riscv/FaultInTearDown.txt      1
  FaultAfterFailure    Nothing                   FailCheck                 FaultWriteUnmapped -           expected/riscv/FaultAfterFailure.txt    1
  FaultThenHang        Nothing                   FaultBreakpoint           Hang               --timeout=1 expected/riscv/FaultThenHang.txt        1
  FaultAfterRun        Nothing                   FaultAtExit               Nothing            -           expected/riscv/FaultAfterRun.txt        130
  FaultThenKilled      Nothing                   FaultReadUnmapped         KillProcess        -           expected/riscv/FaultThenKilled.txt      137
  ExitInTest           Nothing                   ExitZero                  Nothing            -           expected/ExitInTest.txt                 1
  ExitAfterFailure     Nothing                   FailCheck                 ExitZero           -           expected/ExitAfterFailure.txt           1
)

# What a test leaves behind, as SignalContainment: interrupt masks on a
# Cortex-M (FAULTMASK and BASEPRI on ARMv7-M only) and, on ARMv7-M, the
# vector table and the fault traps (the divide-by-zero trap turned off, the
# unaligned-access trap turned on); the trap vector and mstatus.MIE on
# RISC-V.
set(CpuContainment
  MaskedInterrupts     DisableInterrupts         Hang                      --timeout=1 expected/NextTestTimesOut.txt  1
  MaskedFaults         DisableFaults             Hang                      --timeout=1 expected/NextTestTimesOut.txt  1
  MaskedByPriority     MaskByPriority            Hang                      --timeout=1 expected/NextTestTimesOut.txt  1
  MovedVectorTable     MoveVectorTable           FaultReadUnmapped         -           expected/cpu/MovedVectorTable.txt 1
  DivideTrapOff        ClearDivideTrap           FaultDivideByZero         -           expected/cpu/DivideTrapOff.txt 1
  UnalignedTrapOn      SetUnalignedTrap          CopyFromOddAddress        -           expected/cpu/UnalignedTrapOn.txt 0
)
set(CpuContainmentArmv6m
  MaskedInterrupts     DisableInterrupts         Hang                      --timeout=1 expected/NextTestTimesOut.txt  1
)
set(RiscvContainment
  MovedTrapVector      MoveTrapVector            FaultReadUnmapped         -           expected/riscv/MovedTrapVector.txt 1
  MaskedInterrupts     DisableInterrupts         Hang                      --timeout=1 expected/NextTestTimesOut.txt  1
)
