# Debian packages made by CPack from the install components of desktop/:
# one package per program and `heraldique-commun` with what they share.
# Their library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME heraldique)
set(CPACK_PACKAGE_VENDOR "Suite héraldique")
set(CPACK_PACKAGE_CONTACT "Suite héraldique <heraldique@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# Every install component becomes a package of its own.
set(CPACK_COMPONENTS_ALL tramel tramel-visuel pincello s-quaero korvandel commun)

set(suite_common_package heraldique-commun)
set(CPACK_DEBIAN_COMMUN_PACKAGE_NAME ${suite_common_package})
set(CPACK_DEBIAN_COMMUN_DESCRIPTION "Outils, serveur d'exemple et type de fichier des programmes héraldiques
 vtgtool, sqrtool, sqr-build, sqr-synth et langtable, le serveur de données d'exemple (share/heraldique/server), le type de fichier des dessins .vtg et leurs aperçus dans les gestionnaires de fichiers.")
# Qt draws text with the fonts fontconfig finds; the thumbnailer writes mottoes.
set(CPACK_DEBIAN_COMMUN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_COMMUN_PACKAGE_DEPENDS "python3")

# suite_program_package(COMPONENT SUMMARY DESCRIPTION [EXTRA_DEPENDS]): the package of one program.
function(suite_program_package component summary description)
    string(TOUPPER ${component} key)
    set(CPACK_DEBIAN_${key}_PACKAGE_NAME ${component} PARENT_SCOPE)
    set(depends "${suite_common_package} (= ${PROJECT_VERSION})")
    if(ARGN)
        string(APPEND depends ", ${ARGN}")
    endif()
    set(CPACK_DEBIAN_${key}_PACKAGE_DEPENDS ${depends} PARENT_SCOPE)
    set(CPACK_DEBIAN_${key}_DESCRIPTION "${summary}\n ${description}" PARENT_SCOPE)
endfunction()

suite_program_package(tramel "Éditeur de blasons au trait"
    "TRAMEL dessine des armoiries au trait, calque par calque, les colorie par zones et les exporte en image.")
suite_program_package(tramel-visuel "Visionneuse de dessins TRAMEL"
    "TRAMEL Visuel affiche les dessins d'un dossier avec leurs coloriages, les enregistre en image et les imprime.")
suite_program_package(pincello "Capture et retouche d'images"
    "PINCELLO capture l'écran et retouche des images de blasons."
    "qt6-image-formats-plugins")
suite_program_package(s-quaero "Recherche dans les armoriaux"
    "S_QUAERO cherche dans les armoriaux les armoiries qui répondent à une description.")
suite_program_package(korvandel "Registres historiques d'armoiries"
    "KORVANDEL feuillette les pages des registres historiques d'armoiries.")

include(CPack)
