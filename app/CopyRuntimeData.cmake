# Copies assets/pages/* into the program's folder and assets/pictures/ into
# <program folder>/pictures. Missing folders are skipped: the program itself
# names any picture it cannot find.
if(EXISTS "${SOURCE}/pages")
  file(GLOB pages "${SOURCE}/pages/*")
  if(pages)
    file(COPY ${pages} DESTINATION "${DESTINATION}")
  endif()
endif()
if(EXISTS "${SOURCE}/pictures")
  file(COPY "${SOURCE}/pictures" DESTINATION "${DESTINATION}")
endif()
