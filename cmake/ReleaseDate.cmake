# TARNEL_RELEASE_DATE (year-month-day) as the man page and the Debian
# changelog write it: TARNEL_RELEASE_MONTH ("December 2026") and
# TARNEL_RELEASE_DATE_RFC2822 ("Sat, 12 Dec 2026 00:00:00 +0000").
if(NOT TARNEL_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "TARNEL_RELEASE_DATE is not year-month-day: ${TARNEL_RELEASE_DATE}")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")

set(month_names January February March April May June July August September October
                November December)
math(EXPR month_index "${month} - 1")
list(GET month_names ${month_index} month_name)
string(SUBSTRING "${month_name}" 0 3 month_short)

# The day of the week by Sakamoto's method (0 is Sunday).
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET month_offsets ${month_index} offset)
set(y ${year})
if(month LESS 3)
  math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
list(GET weekday_names ${weekday} weekday_name)

set(TARNEL_RELEASE_MONTH "${month_name} ${year}")
set(TARNEL_RELEASE_DATE_RFC2822
    "${weekday_name}, ${CMAKE_MATCH_3} ${month_short} ${year} 00:00:00 +0000")
