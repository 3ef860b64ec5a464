# Checks that the translation catalogues are up to date with the sources and
# complete. Every catalogue group is refreshed from its sources with the same
# lupdate options as the update_translations target, into copies in WORK_DIR;
# a copy that differs from its catalogue means a text was added, changed or
# dropped in the sources but not in the catalogue. Reports, per catalogue, its
# messages and the unfinished and obsolete ones among them.
#
#   cmake -DLUPDATE=<lupdate> -DGROUPS_FILE=<cataloguegroups.cmake>
#         -DWORK_DIR=<scratch folder> -P checkcatalogues.cmake

foreach(variable LUPDATE GROUPS_FILE WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()
include(${GROUPS_FILE})

set(faults "")
file(REMOVE_RECURSE ${WORK_DIR})
foreach(group IN LISTS ZINTU_CATALOGUE_GROUPS)
    set(copies "")
    foreach(catalogue IN LISTS ${group}_CATALOGUES)
        file(COPY ${catalogue} DESTINATION ${WORK_DIR}/${group})
        get_filename_component(name ${catalogue} NAME)
        list(APPEND copies ${WORK_DIR}/${group}/${name})
    endforeach()
    execute_process(
        COMMAND ${LUPDATE} @${${group}_SOURCES} ${${group}_OPTIONS} -ts ${copies}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(APPEND faults "lupdate failed for ${group}: ${output}")
        continue()
    endif()

    foreach(catalogue IN LISTS ${group}_CATALOGUES)
        get_filename_component(name ${catalogue} NAME)
        set(copy ${WORK_DIR}/${group}/${name})
        file(READ ${catalogue} text)
        string(REGEX MATCHALL "<message[ >]" messages "${text}")
        string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
        string(REGEX MATCHALL "type=\"(obsolete|vanished)\"" obsolete "${text}")
        list(LENGTH messages message_count)
        list(LENGTH unfinished unfinished_count)
        list(LENGTH obsolete obsolete_count)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${catalogue} ${copy}
                        RESULT_VARIABLE differs)
        if(differs)
            set(state "behind the sources")
            list(APPEND faults "${name} is behind the sources (refresh it: cmake --build <build> --target update_translations; the refreshed file is ${copy})")
        else()
            set(state "up to date")
        endif()
        message(STATUS "${name}: ${message_count} messages, ${unfinished_count} unfinished, ${obsolete_count} obsolete, ${state}")
        if(unfinished_count GREATER 0)
            list(APPEND faults "${name} has ${unfinished_count} unfinished messages")
        endif()
        if(obsolete_count GREATER 0)
            list(APPEND faults "${name} has ${obsolete_count} obsolete messages")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "${report}")
endif()
