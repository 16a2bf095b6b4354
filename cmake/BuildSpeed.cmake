# What makes a first build quick (scripts/play.sh from a fresh clone on two
# cores): the libraries of the game are built as unity builds, a few large
# sources each made of up to eight of the folder's files, so the standard
# and Qt headers are parsed a few times a folder instead of once a file.
# The code is the same (the golden games pin it); what it asks of the
# sources is that the helpers in their anonymous namespaces have names of
# their own within the folder.
#
# Precompiled headers were measured too: the Qt ones cost more to make
# (about 10 CPU-seconds each, with debug information) than they saved
# once the folders were unity builds.
option(TARNEL_UNITY_BUILD "Build the game's libraries from a few large sources (unity build)" ON)

function(tarnel_unity_build target)
  if(TARNEL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
