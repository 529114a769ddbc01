# CMake writes the list of what it installed into the build folder last of all, into the file that is there. The
# folder's owner makes that file when configuring, so that root's install for the whole machine writes into a file of
# the owner's and leaves nothing of root's in the checkout. A list of root's from before, which the owner could not
# write, is removed when the owner installs.
set(manifest "${PROJECT_BINARY_DIR}/install_manifest.txt")
file(TOUCH "${manifest}")
install(CODE "
    execute_process(COMMAND id -u OUTPUT_VARIABLE installer OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT installer STREQUAL \"0\")
        file(REMOVE \"${manifest}\")
    endif()")
