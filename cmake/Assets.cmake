# Puts a link to a folder of the source tree beside the programs, which look for their files there.
function(velmora_link_folder folder name)
    file(RELATIVE_PATH target "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}/${folder}")
    file(CREATE_LINK "${target}" "${PROJECT_BINARY_DIR}/${name}" SYMBOLIC)
endfunction()

velmora_link_folder(assets assets)

foreach(weight Medium Bold)
    find_file(FONT_${weight} Quicksand-${weight}.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
    file(COPY "${FONT_${weight}}" DESTINATION "${PROJECT_BINARY_DIR}/fonts")
endforeach()
