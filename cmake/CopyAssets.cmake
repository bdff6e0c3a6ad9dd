# Copies the program folder's files next to the executable. Files the program
# rewrites (settings, roster, defaults, statistics) are copied only when missing,
# so a rebuild never throws away what the program has saved.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(rel ${files})
    set(dst ${DST}/${rel})
    if(rel MATCHES "^(game|Defaults|stats)/")
        if(EXISTS ${dst})
            continue()
        endif()
    endif()
    get_filename_component(dir ${dst} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SRC}/${rel} ${dst} ONLY_IF_DIFFERENT)
endforeach()
file(MAKE_DIRECTORY ${DST}/stats)
