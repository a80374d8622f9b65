# The hardening of Debian's own packages (dpkg-buildflags with hardening=+all), for
# every Linux build: a stack protector, a relocation table made read-only after
# start-up and bound at once, and in the optimised builds C library calls checked
# for overflows (_FORTIFY_SOURCE has no effect without optimisation). The flags are
# set here rather than taken from dpkg-buildflags, whose -g -O2 would override the
# build type's. The sanitizer builds keep their own checks, which fortified calls
# would bypass. KESTRUNE_FORTIFIED is 1 in a fortified build, else 0.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(KESTRUNE_FORTIFIED
      "$<AND:$<NOT:$<BOOL:${KESTRUNE_SANITIZE}>>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>")
  # -U first: some compilers (Ubuntu's) define a level of their own.
  add_compile_options(-fstack-protector-strong
                      "$<${KESTRUNE_FORTIFIED}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
else()
  set(KESTRUNE_FORTIFIED 0)
endif()
