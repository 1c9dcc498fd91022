# Include roots: a library that may include only some folders of the source tree is compiled against
# a folder of symlinks to just those, instead of the whole tree.
# Makes an include root for `library` holding the given source paths (folders or single files) at
# their places under the source tree, and puts it on the library's public include path.
function(pb_include_root library)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${library})
  file(REMOVE_RECURSE ${root})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${library} PUBLIC ${root})
endfunction()
