# Copies assets/pages/* into the program's folder and assets/pictures/ into
# <program folder>/pictures. A missing folder is an error, not a game without
# its pictures.
foreach(folder pages pictures)
  if(NOT IS_DIRECTORY "${SOURCE}/${folder}")
    message(FATAL_ERROR "The game's ${folder} are missing: ${SOURCE}/${folder}")
  endif()
endforeach()
file(GLOB pages "${SOURCE}/pages/*")
file(COPY ${pages} DESTINATION "${DESTINATION}")
file(COPY "${SOURCE}/pictures" DESTINATION "${DESTINATION}")
